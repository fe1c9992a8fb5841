// Reading Program Manager group files: the header, each item's name, program,
// work directory and show state, the dumps, and files that bend the format.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "groups/group_file_builder.h"
#include "groups/grpclass.h"
#include "platform/test_program.h"
#include "support/windows_directory.h"

using testing_support::GroupFileBuilder;
using testing_support::GroupItemDescription;
using testing_support::putWord;
using testing_support::sealChecksum;
using testing_support::wordAt;

namespace {

const char kNotepad[] = "C:\\WINDOWS\\NOTEPAD.EXE";

// The icon path repeats the command, so tests may compare ItemIconPath with the full path as
// stored.
GroupItemDescription program(const std::string& name, const std::string& command) {
    return {.name = name, .command = command, .iconPath = command};
}

// Tests write a group file into the Windows directory that WithWindowsDirectory supplies as
// windows, and read it through one GroupFileClass.
class GroupFileReading : public testing_support::WithWindowsDirectory {
protected:
    // Opens the group as every caller does; a bare name lives in the Windows directory.
    void open(const std::string& bytes) {
        // Written in lower case and named in upper case two lines down: the assertion on OpenFile
        // requires both spellings to reach the same file.
        windows.write("group.grp", bytes);
        // Opened without an owner window; only StartsThroughTheShell passes one, and the shell
        // journal then names it as the owner.
        reader.InitObject(0);
        reader.SetFile("GROUP.GRP");
        // ASSERT inside a helper returns only from the helper, so a failed open shows up as this
        // failure followed by the test's own.
        ASSERT_EQ(reader.OpenFile(0x8001), 1);
        ASSERT_GT(reader.GetFileSize(), 0);
        // Every header field the tests inspect is filled here, and every test calls ReadItem only
        // after it.
        reader.ReadInHeader();
    }

    void TearDown() override {
        // Tests that reopen in a loop close the reader before each new open, so this close follows
        // one already made.
        reader.CloseFile();
        WithWindowsDirectory::TearDown();
    }

    GroupFileClass reader{};
};

// ---------------------------------------------------------------- the generator

TEST(GroupFileBuilder, WritesASealedFileWithItsTagsBetweenStartAndEnd) {
    // One item and one minimized record give the smallest file with a real record between the
    // start marker and the end record.
    std::string bytes = GroupFileBuilder().item(program("Notepad", kNotepad)).minimized(0).build();
    EXPECT_EQ(bytes.substr(0, 4), "PMCC");
    EXPECT_EQ(testing_support::wordSum(bytes), 0);
    // The word at kTagStartField is the offset where the group data ends and the tag records
    // begin.
    const std::size_t tags = wordAt(bytes, testing_support::kTagStartField);
    EXPECT_EQ(wordAt(bytes, tags), testing_support::kTagStart);
    // The start record is a six-byte record header followed by the four-byte identifier, so the
    // first real record sits ten bytes in.
    EXPECT_EQ(bytes.substr(tags + 6, 4), "PMCC");
    EXPECT_EQ(wordAt(bytes, tags + 10), testing_support::kTagMinimized);
    // The end record fills the last six bytes: its id, an item word and a length word of zero.
    EXPECT_EQ(wordAt(bytes, bytes.size() - 6), testing_support::kTagEnd);
    EXPECT_EQ(wordAt(bytes, bytes.size() - 2), 0);
    // A 32 by 32 monochrome mask and a 16-colour image, inside the group data.
    const std::size_t item = wordAt(bytes, testing_support::kItemTable);
    // At the default icon size of 32, the mask takes 32 × 32 / 8 = 128 bytes and the 4-bit image
    // 32 × 32 × 4 / 8 = 512.
    EXPECT_EQ(wordAt(bytes, item + 8), 128);
    EXPECT_EQ(wordAt(bytes, item + 10), 512);
    // The colour image, starting at the word at item + 16, must end no later than where the
    // records start.
    EXPECT_LE(wordAt(bytes, item + 16) + 512u, tags);
}

// ---------------------------------------------------------------- the header

TEST_F(GroupFileReading, TheHeaderAndTheGroupNameAreReadAsStored) {
    // Values differ from the builder's defaults (show 1, position 20, 20, 420, 320, minimized -1,
    // -1, 96 by 96), so each check proves its field was read.
    open(GroupFileBuilder()
             .name("Accessories")
             .showCommand(8)
             .normalPosition(-5, 10, 400, 300)
             .minimizedPosition(16, 440)
             .display(96, 72, 4, 1)
             .item(program("Notepad", kNotepad))
             .emptySlot()
             .build());
    EXPECT_STREQ(reader.FolderTitle(), "Accessories");
    // The empty slot counts, so two slots give 2.
    EXPECT_EQ(reader.GetItemCount(), 2);
    EXPECT_EQ(reader.nCmdShow, 8);
    EXPECT_EQ(reader.rcNormal.left, -5);
    EXPECT_EQ(reader.rcNormal.bottom, 300);
    EXPECT_EQ(reader.ptMin.y, 440);
    EXPECT_EQ(reader.wLogPixelsY, 72);
    // The item offset table starts right after the 34 bytes of header fields.
    EXPECT_EQ(reader.prgiItem, 34);
}

TEST_F(GroupFileReading, TheHeaderDumpPrintsEveryField) {
    const std::string bytes = GroupFileBuilder()
                                  .name("Games")
                                  .showCommand(8)
                                  .normalPosition(-5, 10, 400, 300)
                                  .minimizedPosition(16, 440)
                                  .display(96, 72, 4, 1)
                                  .item(program("Solitaire", "SOL.EXE"))
                                  .build();
    open(bytes);
    testing::internal::CaptureStdout();
    reader.DisplayHeaderData();
    // Offsets and the checksum depend on the layout, so they are taken from the built bytes; the
    // other lines are fixed by the values given above.
    const std::string expected =
        "GROUP.GRP file size = " + std::to_string(bytes.size()) + "\n" +
        "Group Folder Name - Games\n"
        "cIdentifier PMCC\n"
        "wCheckSum " + std::to_string(wordAt(bytes, 4)) + "\n" +
        "cbGroup " + std::to_string(wordAt(bytes, 6)) + "\n" +
        "nCmdShow 10\n"
        "rcNormal left -5 top 10 right 400 bottom 300\n"
        "ptMin 16 440\n"
        "pName " + std::to_string(wordAt(bytes, 22)) + "\n" +
        "wLogPixelsX 96\n"
        "wLogPixelsY 72\n"
        "wBitsPerPixel 4\n"
        "wPlanes 1\n"
        "cItems 1\n"
        "rgiItem array starts at - 34\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
}

// Neither the identifier nor the checksum is checked: any four bytes are kept
// as they are, without a terminator, and the items read the same.
TEST_F(GroupFileReading, AnyIdentifierAndChecksumAreAccepted) {
    // The second identifier holds a NUL byte, so that string is built with an explicit length of
    // four.
    for (const std::string& identifier : {std::string("PMCC"), std::string("P\0C\xFF", 4)}) {
        std::string bytes =
            GroupFileBuilder().identifier(identifier).item(program("Notepad", kNotepad)).build();
        // Overwritten after build and not resealed, so the words of the file no longer sum to
        // zero.
        putWord(bytes, testing_support::kChecksumField, 0x1234);
        open(bytes);
        // cIdentifier has no terminator, so exactly four bytes are compared.
        EXPECT_EQ(std::string(reader.cIdentifier, 4), identifier);
        EXPECT_EQ(reader.wCheckSum, 0x1234);
        EXPECT_EQ(reader.ReadItem(0), 1);
        EXPECT_STREQ(reader.ItemName, "Notepad");
        testing::internal::CaptureStdout();
        reader.DisplayHeaderData();
        const std::string dump = testing::internal::GetCapturedStdout();
        // The dump prints the four bytes as they are, NUL included, between the label and the line
        // end.
        EXPECT_NE(dump.find("\ncIdentifier " + identifier + "\n"), std::string::npos) << dump;
        // Closed before the next pass opens the file again; TearDown closes it once more at the
        // end.
        reader.CloseFile();
    }
}

// ---------------------------------------------------------------- items

TEST_F(GroupFileReading, AnEmptySlotKeepsTheItemReadBefore) {
    // Slot 2 is empty and lies between items, so reading it follows a successful read and precedes
    // another.
    open(GroupFileBuilder()
             .item(program("Clock", "CLOCK.EXE"))
             .item(program("Notepad", kNotepad))
             .emptySlot()
             .item(program("Write", "C:\\WINDOWS\\WRITE.EXE"))
             .build());
    ASSERT_EQ(reader.ReadItem(1), 1);
    EXPECT_EQ(reader.ItemValid(), 1);
    // Reading an empty slot returns 0 and clears the validity flag and the item offset, but leaves
    // the text fields as slot 1 left them.
    EXPECT_EQ(reader.ReadItem(2), 0);
    EXPECT_EQ(reader.bItemValid, 0);
    EXPECT_EQ(reader.ItemValid(), 0);
    EXPECT_EQ(reader.pItem, 0);
    EXPECT_STREQ(reader.ItemName, "Notepad");
    // The program name is kept without its directory, which goes to the work directory instead.
    EXPECT_STREQ(reader.ItemCommand, "NOTEPAD.EXE");
    // An empty slot does not disturb reading the slots after it.
    ASSERT_EQ(reader.ReadItem(3), 1);
    EXPECT_STREQ(reader.ItemName, "Write");
    EXPECT_STREQ(reader.ItemIconPath, "C:\\WINDOWS\\WRITE.EXE");
}

// One case of how an item's stored command and its directory records become the program, work
// directory and parameters read back and handed to the shell.
struct ProgramCase {
    const char* name;
    const char* command;
    // Adds the case's tag records to a builder that already holds both items.
    std::function<void(GroupFileBuilder&)> tags;
    const char* program;
    // Expected ItemWorkDir: the directory part of the stored command, with its backslash.
    const char* workDirectory;
    const char* shellDirectory;  // what the shell is given
    const char* params = "";
};

// Lets gtest print a failing case by its name instead of by its raw bytes.
void PrintTo(const ProgramCase& c, std::ostream* os) { *os << c.name; }

const ProgramCase kProgramCases[] = {
    {"NoDirectoryRecord", kNotepad, [](GroupFileBuilder&) {}, "NOTEPAD.EXE", "C:\\WINDOWS\\",
     "C:\\WINDOWS"},
    {"RecordWithItsBackslash", kNotepad, [](GroupFileBuilder& g) { g.workDirectory(0, "D:\\APPS\\"); },
     "D:\\APPS\\NOTEPAD.EXE", "C:\\WINDOWS\\", "C:\\WINDOWS"},
    // Real groups hold directory records with and without their backslash.
    {"RecordWithoutBackslash", kNotepad, [](GroupFileBuilder& g) { g.workDirectory(0, "D:\\APPS"); },
     "D:\\APPS\\NOTEPAD.EXE", "C:\\WINDOWS\\", "C:\\WINDOWS"},
    {"ProgramAtTheRoot", "C:\\EDIT.COM", [](GroupFileBuilder&) {}, "EDIT.COM", "C:\\", "C:"},
    {"BareProgramName", "NOTEPAD.EXE", [](GroupFileBuilder&) {}, "NOTEPAD.EXE", "", ""},
    // After the first blank the stored command holds the program's parameters.
    {"ArgumentsAfterTheProgram", "C:\\WINDOWS\\NOTEPAD.EXE C:\\README.TXT", [](GroupFileBuilder&) {},
     "NOTEPAD.EXE", "C:\\WINDOWS\\", "C:\\WINDOWS", "C:\\README.TXT"},
    {"ArgumentsWithTheRecordsDirectory", "C:\\GAMES\\WINMINE.EXE MINES.INI",
     [](GroupFileBuilder& g) { g.workDirectory(0, "C:\\GAMES"); }, "C:\\GAMES\\WINMINE.EXE",
     "C:\\GAMES\\", "C:\\GAMES", "MINES.INI"},
    {"SeveralArgumentsAndBlanks", "C:\\BIN\\TOOL.EXE   -a  -b", [](GroupFileBuilder&) {}, "TOOL.EXE",
     "C:\\BIN\\", "C:\\BIN", "-a  -b"},
    {"RecordForAnotherItem", kNotepad, [](GroupFileBuilder& g) { g.workDirectory(1, "D:\\APPS\\"); },
     "NOTEPAD.EXE", "C:\\WINDOWS\\", "C:\\WINDOWS"},
    {"LaterRecordWins", kNotepad,
     [](GroupFileBuilder& g) { g.workDirectory(0, "D:\\OLD\\").workDirectory(0, "E:\\NEW\\"); },
     "E:\\NEW\\NOTEPAD.EXE", "C:\\WINDOWS\\", "C:\\WINDOWS"},
    {"OtherRecordsAreSkippedByTheirLength", kNotepad,
     [](GroupFileBuilder& g) {
         // A hot-key record and one with an unknown id come first; the directory record is reached
         // only by stepping over each of them by its length word.
         g.hotKey(0, 0x0641).tag(0x4242, 0, "unknown data").workDirectory(0, "D:\\APPS\\");
     },
     "D:\\APPS\\NOTEPAD.EXE", "C:\\WINDOWS\\", "C:\\WINDOWS"},
    {"ZeroLengthEndsTheRecords", kNotepad,
     [](GroupFileBuilder& g) { g.tagWithLength(0x4242, 0, 0, "").workDirectory(0, "D:\\APPS\\"); },
     "NOTEPAD.EXE", "C:\\WINDOWS\\", "C:\\WINDOWS"},
};

class ItemProgram : public GroupFileReading, public testing::WithParamInterface<ProgramCase> {
protected:
    std::string group() const {
        GroupFileBuilder builder;
        // The second item gives records addressed to item 1 a real item, so RecordForAnotherItem
        // checks that they are not applied to item 0.
        builder.item(program("Item", GetParam().command)).item(program("Other", "CALC.EXE"));
        // Records are appended after both items, in the order the case adds them.
        GetParam().tags(builder);
        return builder.build();
    }
};

TEST_P(ItemProgram, IsTheStoredNameInTheRecordsDirectory) {
    open(group());
    ASSERT_EQ(reader.ReadItem(0), 1);
    EXPECT_STREQ(reader.ItemName, "Item");
    EXPECT_STREQ(reader.ItemCommand, GetParam().program);
    EXPECT_STREQ(reader.ItemWorkDir, GetParam().workDirectory);
    EXPECT_STREQ(reader.ItemParams, GetParam().params);
    // No case adds a minimized record, so every item reads as shown normally.
    EXPECT_EQ(reader.ItemCmdShow, SW_SHOWNORMAL);
}

TEST_P(ItemProgram, StartsThroughTheShell) {
    const std::string bytes = group();
    // Here the file is read inside the test program's window callback, not through the fixture's
    // open.
    windows.write("group.grp", bytes);
    HWND owner = 0;
    // The callback uses the program's window as owner, then reads and runs item 0; a failed open
    // or read skips RunItem and leaves no shell entry, which the size check below catches.
    auto outcome = test_program::run("start\n", windows.path(), [&owner](HWND window) {
        owner = window;
        GroupFileClass item{};
        item.InitObject(window);
        item.SetFile("GROUP.GRP");
        item.OpenFile(0x8001);
        if (item.GetFileSize() > 0) {
            item.ReadInHeader();
            if (item.ReadItem(0) == 1) item.RunItem();
        }
        item.CloseFile();
    });
    // Exactly one shell call: RunItem starts the item once.
    auto shell = testing_support::select(outcome.journal, {{"ev", "shell"}});
    ASSERT_EQ(shell.size(), 1u);
    EXPECT_EQ(shell[0].text("verb"), "open");
    EXPECT_EQ(shell[0].text("file"), GetParam().program);
    EXPECT_EQ(shell[0].text("params"), GetParam().params);
    EXPECT_EQ(shell[0].text("dir"), GetParam().shellDirectory);
    EXPECT_EQ(shell[0].number("show"), SW_SHOWNORMAL);
    // The window given to InitObject is passed on to the shell as owner.
    EXPECT_EQ(shell[0].number("owner"), owner);
}

INSTANTIATE_TEST_SUITE_P(Group, ItemProgram, testing::ValuesIn(kProgramCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Many items and records, the records of each item scattered among the others':
// each item still finds its own, the last directory record winning.
TEST_F(GroupFileReading, EachOfManyItemsFindsItsOwnRecords) {
    constexpr int kItems = 400;
    GroupFileBuilder builder;
    // At the default size each item carries 128 + 512 = 640 bytes of images, and 400 items would
    // need 256,000 bytes, far past what 16-bit offsets reach; one-pixel icons keep the file small
    // enough.
    builder.iconSize(1);
    for (int i = 0; i < kItems; ++i) builder.item(program("I" + std::to_string(i), "CALC.EXE"));
    // A first round gives every item an old directory, to be overridden later.
    for (int i = 0; i < kItems; ++i) builder.workDirectory(static_cast<uint16_t>(i), "X:\\OLD\\");
    // The second round runs from the last item down and puts minimized records for every third
    // item among the directory records, so each item's records come far apart and out of item
    // order.
    for (int i = kItems - 1; i >= 0; --i) {
        builder.workDirectory(static_cast<uint16_t>(i), "D:\\N" + std::to_string(i) + "\\");
        if (i % 3 == 0) builder.minimized(static_cast<uint16_t>(i));
    }
    open(builder.build());
    ASSERT_EQ(reader.GetItemCount(), kItems);
    for (INT i = 0; i < kItems; ++i) {
        ASSERT_EQ(reader.ReadItem(i), 1);
        EXPECT_STREQ(reader.ItemCommand, ("D:\\N" + std::to_string(i) + "\\CALC.EXE").c_str());
        // Items 0, 3, …, 399 carry a minimized record.
        EXPECT_EQ(reader.ItemCmdShow, i % 3 == 0 ? SW_SHOWMINIMIZED : SW_SHOWNORMAL) << "item " << i;
    }
}

TEST_F(GroupFileReading, AMinimizedRecordConcernsItsOwnItemOnly) {
    GroupFileBuilder builder;
    for (int i = 0; i < 6; ++i) builder.item(program("Item " + std::to_string(i), "CALC.EXE"));
    // Item 4 of six has the only minimized record.
    open(builder.minimized(4).build());
    for (INT i = 0; i < reader.GetItemCount(); ++i) {
        ASSERT_EQ(reader.ReadItem(i), 1);
        EXPECT_EQ(reader.ItemCmdShow, i == 4 ? SW_SHOWMINIMIZED : SW_SHOWNORMAL) << "item " << i;
    }
}

TEST_F(GroupFileReading, TheItemDumpPrintsEveryField) {
    // The icon path differs from the command and the position is negative, so each dump line shows
    // its own field.
    const std::string bytes =
        GroupFileBuilder()
            .item({.name = "Notepad", .command = kNotepad, .iconPath = "PROGMAN.EXE", .x = -3, .y = 40,
                   .iconIndex = 7})
            .build();
    open(bytes);
    ASSERT_EQ(reader.ReadItem(0), 1);
    const std::size_t item = wordAt(bytes, testing_support::kItemTable);
    // Reads a word of the item header at the given offset and prints it as the dump does.
    auto word = [&](std::size_t at) { return std::to_string(wordAt(bytes, item + at)); };
    testing::internal::CaptureStdout();
    reader.DisplayItemData();
    // The image sizes are the 128 and 512 of 32-pixel icons, and the command is shown without its
    // directory.
    const std::string expected = "pt         -3 40\n"
                                 "iIcon      7\n"
                                 "cbResource " + word(6) + "\n" +
                                 "cbANDPlane 128\n"
                                 "cbXORPlane 512\n"
                                 "pHeader    " + word(12) + "\n" +
                                 "pANDPlane  " + word(14) + "\n" +
                                 "pXORPlane  " + word(16) + "\n" +
                                 "pItemName  " + word(18) + "\n" +
                                 "pCommand   " + word(20) + "\n" +
                                 "pIconPath  " + word(22) + "\n" +
                                 "     Name  Notepad\n"
                                 "  Command  NOTEPAD.EXE\n"
                                 "Icon Path  PROGMAN.EXE\n"
                                 "    pItem  " + std::to_string(item) + "\n";
    EXPECT_EQ(testing::internal::GetCapturedStdout(), expected);
}

// ---------------------------------------------------------------- files that bend the format

TEST_F(GroupFileReading, TextLongerThanItsBufferKeepsItsFirst255Characters) {
    // 300 characters, well past the 255 each text field keeps.
    const std::string longText(300, 'N');
    open(GroupFileBuilder()
             .name(longText)
             .item({.name = longText, .command = "CALC.EXE", .iconPath = longText})
             .build());
    EXPECT_EQ(std::string(reader.FolderTitle()), longText.substr(0, 255));
    ASSERT_EQ(reader.ReadItem(0), 1);
    EXPECT_EQ(std::string(reader.ItemName), longText.substr(0, 255));
    EXPECT_EQ(std::string(reader.ItemIconPath), longText.substr(0, 255));
    // The short command beside the long strings is unaffected.
    EXPECT_STREQ(reader.ItemCommand, "CALC.EXE");
}

TEST_F(GroupFileReading, TextCutOffByTheEndOfTheFileKeepsWhatIsThere) {
    std::string bytes = GroupFileBuilder().item(program("Notepad", kNotepad)).build();
    // Offset where the appended text begins: the end of the file as built.
    const auto tail = static_cast<uint16_t>(bytes.size());
    // Four bytes with no terminator after them, so reading stops at the end of the file.
    bytes += "TAIL";
    const std::size_t item = wordAt(bytes, testing_support::kItemTable);
    putWord(bytes, testing_support::kGroupNameField, tail);
    // Two bytes into the appended text, so the name reads as its last two characters, IL.
    putWord(bytes, item + testing_support::kItemNameField, tail + 2);
    putWord(bytes, item + testing_support::kItemIconPathField, 0xFFF0);  // past the end
    // Resealed so the words sum to zero again after the edits.
    sealChecksum(bytes);
    open(bytes);
    EXPECT_STREQ(reader.FolderTitle(), "TAIL");
    ASSERT_EQ(reader.ReadItem(0), 1);
    EXPECT_STREQ(reader.ItemName, "IL");
    // An offset past the end of the file gives an empty string.
    EXPECT_STREQ(reader.ItemIconPath, "");
    EXPECT_STREQ(reader.ItemCommand, "NOTEPAD.EXE");
}

// A directory record too short to hold its own header carries no directory,
// and the scan still moves on to the end of the file.
TEST_F(GroupFileReading, ADirectoryRecordShorterThanItsHeaderGivesNoDirectory) {
    // Lengths 1 to 5 are all shorter than the six-byte record header.
    for (uint16_t length = 1; length < 6; ++length) {
        // Without an end record, only the end of the file stops the scan.
        open(GroupFileBuilder()
                 .item(program("Notepad", kNotepad))
                 .tagWithLength(testing_support::kTagWorkDirectory, 0, length, "")
                 .withoutEndRecord()
                 .build());
        ASSERT_EQ(reader.ReadItem(0), 1);
        EXPECT_STREQ(reader.ItemCommand, "NOTEPAD.EXE") << "length " << length;
        // The short record leaves the program and work directory as they are with no record at
        // all.
        EXPECT_STREQ(reader.ItemWorkDir, "C:\\WINDOWS\\") << "length " << length;
        reader.CloseFile();
    }
}

// The directory keeps its first 255 bytes; the record's full length still
// leads to the next record, and the program name is cut to 255 characters.
TEST_F(GroupFileReading, ALongDirectoryRecordKeepsItsFirst255Bytes) {
    // 300 characters, so the record's data is far longer than the 255 bytes kept.
    const std::string directory(300, 'D');
    open(GroupFileBuilder()
             .item(program("Notepad", kNotepad))
             .workDirectory(0, directory)
             .minimized(0)
             .build());
    ASSERT_EQ(reader.ReadItem(0), 1);
    // The 255 bytes of directory leave no room in the 255-character program name for NOTEPAD.EXE.
    EXPECT_EQ(std::string(reader.ItemCommand), directory.substr(0, 255));
    EXPECT_EQ(reader.ItemCmdShow, SW_SHOWMINIMIZED);
}

TEST_F(GroupFileReading, AProgramNameTooLongForItsBufferIsCut) {
    // 250 characters and a backslash make 251; with NOTEPAD.EXE the name would be 262, so it is
    // cut after 255, ending in NOTE.
    const std::string directory = std::string(250, 'D') + "\\";
    open(GroupFileBuilder().item(program("Notepad", kNotepad)).workDirectory(0, directory).build());
    ASSERT_EQ(reader.ReadItem(0), 1);
    EXPECT_EQ(std::string(reader.ItemCommand), (directory + "NOTEPAD.EXE").substr(0, 255));
}

// Offsets are 16-bit: a length that carries the scan past 65,535 ends it
// rather than wrapping round to records already read.
TEST_F(GroupFileReading, ALengthThatLeavesTheOffsetRangeEndsTheScan) {
    // Every record lies past offset zero, so a length of 0xFFFF always carries the scan beyond
    // 65,535; the minimized record after it is never read and the item stays normal.
    open(GroupFileBuilder()
             .item(program("Notepad", kNotepad))
             .tagWithLength(0x4242, 0, 0xFFFF, "")
             .minimized(0)
             .build());
    ASSERT_EQ(reader.ReadItem(0), 1);
    EXPECT_EQ(reader.ItemCmdShow, SW_SHOWNORMAL);
}

// A file longer than 16-bit offsets reach is scanned up to 65,535 bytes.
TEST_F(GroupFileReading, RecordsOfAFileOver64KAreReadUpTo65535Bytes) {
    GroupFileBuilder builder;
    // No end record, so only the zero-length record added below ends the records.
    builder.item(program("Notepad", kNotepad)).withoutEndRecord();
    // The first record follows the ten-byte start record; this build only reads that offset, which
    // the records added next cannot move since they come after the group data.
    const std::size_t firstRecord = wordAt(builder.build(), testing_support::kTagStartField) + 10;
    // Chosen so the minimized record starts at offset 60,000, inside the 16-bit range.
    const std::size_t padding = 60000 - firstRecord;
    // The padding record's six-byte header plus padding - 6 data bytes span exactly padding bytes;
    // its item 0xFFFF is no item of this group.
    std::string bytes = builder.tag(0x4242, 0xFFFF, std::string(padding - 6, '\0'))
                            .minimized(0)
                            .tagWithLength(0, 0, 0, "")
                            .build();
    // Zeros past 65,535 make the file longer than 16-bit offsets reach.
    bytes.resize(70000, '\0');
    sealChecksum(bytes);
    open(bytes);
    ASSERT_EQ(reader.ReadItem(0), 1);
    EXPECT_EQ(reader.ItemCmdShow, SW_SHOWMINIMIZED);
}

}  // namespace
