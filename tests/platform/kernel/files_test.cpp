// The file routines on numeric handles, on real files in a fresh Windows
// directory: what a DOS program got from its run-time library.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/kernel/file_attributes.h"
#include "platform/kernel/files.h"
#include "platform/win16.h"
#include "platform/windows_directory_fixture.h"

namespace {

// Adds to the Windows directory fixture a way to read a file's permission bits, for the tests that
// check what created or changed files end up with.
class FilesTest : public WindowsDirectoryTest {
protected:
    mode_t modeOf(const std::string& path) {
        struct stat status {};
        EXPECT_EQ(::stat(path.c_str(), &status), 0);
        // The mask 07777 keeps the permission, set-id and sticky bits and drops the file type, so
        // a regular 0644 file gives 0644. If stat fails, the test fails and the zeroed status
        // gives 0.
        return status.st_mode & 07777;
    }
};

// Handle 0, a negative one, ones past the table and one just closed must each fail every routine
// with -1. A closed handle is then as dead as one never given out.
TEST_F(FilesTest, UnknownHandlesAreErrors) {
    INT closed = FileOpen("data.txt", OPEN_READWRITE | OPEN_CREATE);
    ASSERT_GT(closed, 0);
    ASSERT_EQ(FileClose(closed), 0);
    char buffer[4] = {};
    // The closed handle is opened and closed first, so it names a slot that was really in use.
    for (INT handle : {INT{0}, INT{-1}, INT{256}, INT{0x7FFF}, closed}) {
        SCOPED_TRACE(handle);
        EXPECT_EQ(FileRead(handle, buffer, 4), -1);
        EXPECT_EQ(FileWrite(handle, "abcd", 4), -1);
        EXPECT_EQ(FileSeek(handle, 0, 0), -1);
        EXPECT_EQ(FileLength(handle), -1);
        EXPECT_EQ(FileClose(handle), -1);
    }
}

struct OpenCase {
    const char* name;
    const char* existing;  // content of data.txt before, or null for none
    UINT flags;
    bool opens;
    const char* after;  // content of data.txt after, or null for none
};

// Lets gtest show a case by its name rather than dumping the struct's bytes.
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

// No access bit at all opens for reading. Both access bits together (0x0003) and the unknown bit
// 0x0400 are refused. Truncate empties the file only when write access is asked for.
const OpenCase kOpenCases[] = {
    {"NoAccessBitReads", "keep", 0, true, "keep"},
    {"ReadOnly", "keep", OPEN_READONLY | OPEN_UNTRANSLATED, true, "keep"},
    {"ReadWrite", "keep", OPEN_READWRITE, true, "keep"},
    {"MissingIsNotCreated", nullptr, OPEN_READWRITE, false, nullptr},
    {"CreateMakesAnEmptyFile", nullptr, OPEN_READWRITE | OPEN_CREATE, true, ""},
    {"CreateKeepsAnExistingFile", "keep", OPEN_READWRITE | OPEN_CREATE, true, "keep"},
    {"TruncateEmpties", "gone", OPEN_READWRITE | OPEN_TRUNCATE, true, ""},
    {"TruncateNeedsWriteAccess", "keep", OPEN_READONLY | OPEN_TRUNCATE, false, "keep"},
    {"BothAccessBitsAreNonsense", "keep", 0x0003, false, "keep"},
    {"UnknownBitsAreRefused", "keep", OPEN_READWRITE | 0x0400, false, "keep"},
};

class FileOpenTest : public FilesTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(FileOpenTest, OpensAsTheFlagsSay) {
    const OpenCase& c = GetParam();
    // A null existing leaves the directory without data.txt, so the open meets a missing file.
    if (c.existing) writeFile(inWindows("data.txt"), c.existing);
    // A bare name is found in the Windows directory without regard to case.
    INT handle = FileOpen("DATA.TXT", c.flags);
    // A good handle lies between 1 and kMostOpenFiles, the table's size. It is closed at once so
    // that no case takes a slot from the next.
    if (c.opens) {
        EXPECT_GT(handle, 0);
        EXPECT_LE(handle, static_cast<INT>(kernel::kMostOpenFiles));
        EXPECT_EQ(FileClose(handle), 0);
    } else {
        EXPECT_EQ(handle, -1);
    }
    // Existence is checked on its own, so a refused open that still created the file is caught
    // even where the content would be empty.
    EXPECT_EQ(std::filesystem::exists(inWindows("data.txt")), c.after != nullptr);
    if (c.after) {
        EXPECT_EQ(readFile(inWindows("data.txt")), c.after);
    }
}

INSTANTIATE_TEST_SUITE_P(Flags, FileOpenTest, ::testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With umask 022 the new file must come out 0644, which is 0666 with group and other write taken
// away. The old umask is put back at once so that later tests do not run under 022.
TEST_F(FilesTest, CreatedFilesFollowTheUmask) {
    mode_t old = ::umask(022);
    INT handle = FileOpen("new.txt", OPEN_READWRITE | OPEN_CREATE);
    ::umask(old);
    ASSERT_GT(handle, 0);
    FileClose(handle);
    EXPECT_EQ(modeOf(inWindows("new.txt")), 0644u);
}

// Only files open: a pipe in a file's place is refused at once rather than
// waited on for a writer, and so is a device.
TEST_F(FilesTest, DirectoriesPipesDevicesAndUnresolvableNamesDoNotOpen) {
    std::filesystem::create_directory(inWindows("folder"));
    EXPECT_EQ(FileOpen("folder", OPEN_READONLY), -1);
    // The pipe has no writer, so a plain open for reading would block. This test only gets past
    // here if FileOpen refuses the pipe first.
    ASSERT_EQ(::mkfifo(inWindows("pipe.grp").c_str(), 0600), 0);
    EXPECT_EQ(FileOpen("pipe.grp", OPEN_READONLY), -1);
    // Create does not help: the name exists, as a pipe, and is still refused.
    EXPECT_EQ(FileOpen("pipe.grp", OPEN_READWRITE | OPEN_CREATE), -1);
    // A symlink to /dev/zero puts a character device behind an ordinary file name, and it must be
    // refused as well.
    std::filesystem::create_symlink("/dev/zero", inWindows("zero.grp"));
    EXPECT_EQ(FileOpen("zero.grp", OPEN_READONLY), -1);
    EXPECT_EQ(FileOpen("", OPEN_READONLY), -1);
    EXPECT_EQ(FileOpen(nullptr, OPEN_READONLY), -1);
    // With no drive mapped, the name resolves to nothing, so even create fails instead of making a
    // file anywhere.
    EXPECT_EQ(FileOpen("Q:\\X.TXT", OPEN_READWRITE | OPEN_CREATE), -1);  // unmapped drive
}

// FD_CLOEXEC on the descriptor behind the handle closes it across exec, so a program started from
// here does not hold the file open.
TEST_F(FilesTest, DescriptorsAreNotInheritedByStartedPrograms) {
    INT handle = FileOpen("data.txt", OPEN_READWRITE | OPEN_CREATE);
    ASSERT_GT(handle, 0);
    // descriptorOf maps the small handle to the host descriptor. The ASSERT guards the dereference
    // on the next line.
    auto descriptor = kernel::descriptorOf(handle);
    ASSERT_TRUE(descriptor);
    EXPECT_TRUE(::fcntl(*descriptor, F_GETFD) & FD_CLOEXEC);
    FileClose(handle);
}

// A freed handle number is given out again: after first is closed, opening c.txt must return
// first's number, not a new one.
TEST_F(FilesTest, HandlesAreSmallAndReused) {
    INT first = FileOpen("a.txt", OPEN_READWRITE | OPEN_CREATE);
    INT second = FileOpen("b.txt", OPEN_READWRITE | OPEN_CREATE);
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_NE(first, second);
    FileClose(first);
    EXPECT_EQ(FileOpen("c.txt", OPEN_READWRITE | OPEN_CREATE), first);
    FileClose(first);
    FileClose(second);
}

// Opens the same file read-only until FileOpen stops giving a positive handle. The count must be
// exactly kMostOpenFiles, and one close must make room for one more open.
TEST_F(FilesTest, AFullTableRefusesMore) {
    writeFile(inWindows("data.txt"), "x");
    std::vector<INT> handles;
    // The handle is assigned inside the condition, so the failing value ends the loop and is never
    // stored.
    for (INT handle; (handle = FileOpen("data.txt", OPEN_READONLY)) > 0;) handles.push_back(handle);
    EXPECT_EQ(handles.size(), kernel::kMostOpenFiles);
    FileClose(handles.back());
    handles.pop_back();
    INT again = FileOpen("data.txt", OPEN_READONLY);
    EXPECT_GT(again, 0);
    handles.push_back(again);
    for (INT handle : handles) EXPECT_EQ(FileClose(handle), 0);
}

// The origins are 0 from the start, 1 from the current place and 2 from the end. After ten bytes
// the place is 10. Then -3 from the end of the 10-byte file is 7, and 2 more is 9, which leaves
// one byte to read and then none.
TEST_F(FilesTest, ReadsWritesAndSeeks) {
    INT handle = FileOpen("data.bin", OPEN_READWRITE | OPEN_CREATE);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(FileWrite(handle, "0123456789", 10), 10);
    EXPECT_EQ(FileSeek(handle, 0, 1), 10);
    EXPECT_EQ(FileSeek(handle, 2, 0), 2);
    EXPECT_EQ(FileLength(handle), 10);
    EXPECT_EQ(FileSeek(handle, 0, 1), 2);  // measuring did not move it
    char buffer[4] = {};
    EXPECT_EQ(FileRead(handle, buffer, 4), 4);
    EXPECT_EQ(std::string(buffer, 4), "2345");
    EXPECT_EQ(FileSeek(handle, -3, 2), 7);
    EXPECT_EQ(FileSeek(handle, 2, 1), 9);
    EXPECT_EQ(FileRead(handle, buffer, 4), 1);
    EXPECT_EQ(FileRead(handle, buffer, 4), 0);
    // A seek before the start, or with origin 3, gives -1, and the next line checks that the place
    // is still 10.
    EXPECT_EQ(FileSeek(handle, -1, 0), -1);
    EXPECT_EQ(FileSeek(handle, 0, 3), -1);
    EXPECT_EQ(FileSeek(handle, 0, 1), 10);  // a refused seek leaves the position
    FileClose(handle);
}

// A write of zero bytes, even with a null buffer, cuts the file at the current place: after a seek
// to 4, the file becomes 0123.
TEST_F(FilesTest, WritingNothingCutsTheFileHere) {
    writeFile(inWindows("data.txt"), "0123456789");
    INT handle = FileOpen("data.txt", OPEN_READWRITE);
    ASSERT_GT(handle, 0);
    FileSeek(handle, 4, 0);
    EXPECT_EQ(FileWrite(handle, nullptr, 0), 0);
    EXPECT_EQ(FileLength(handle), 4);
    FileClose(handle);
    EXPECT_EQ(readFile(inWindows("data.txt")), "0123");
}

// 40000 does not fit a signed 16-bit count, so a single write or read moves 0x7FFF (32767) bytes
// and returns that number.
TEST_F(FilesTest, OneCallMovesAtMostTheLargestSixteenBitCount) {
    const std::string bytes(40000, 'x');
    INT handle = FileOpen("data.bin", OPEN_READWRITE | OPEN_CREATE);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(FileWrite(handle, bytes.data(), 40000), 0x7FFF);
    FileSeek(handle, 0, 0);
    // back has room for all 40000 bytes, yet the read stops at the same 0x7FFF.
    std::string back(40000, '\0');
    EXPECT_EQ(FileRead(handle, back.data(), 40000), 0x7FFF);
    FileClose(handle);
}

// An existing target makes FileRename fail and leaves both files as they were. Renaming a source
// that is already gone also gives -1.
TEST_F(FilesTest, RenameNeverReplaces) {
    writeFile(inWindows("a.txt"), "a");
    writeFile(inWindows("b.txt"), "b");
    EXPECT_EQ(FileRename("a.txt", "b.txt"), -1);
    EXPECT_EQ(readFile(inWindows("a.txt")), "a");
    EXPECT_EQ(readFile(inWindows("b.txt")), "b");
    EXPECT_EQ(FileRename("a.txt", "c.txt"), 0);
    EXPECT_FALSE(std::filesystem::exists(inWindows("a.txt")));
    EXPECT_EQ(readFile(inWindows("c.txt")), "a");
    EXPECT_EQ(FileRename("a.txt", "d.txt"), -1);
    // The target resolves, without regard to case, to the source itself. That is not a
    // replacement, so the rename succeeds and the content stays in c.txt.
    EXPECT_EQ(FileRename("C.TXT", "c.txt"), 0);  // another spelling of itself
    EXPECT_EQ(readFile(inWindows("c.txt")), "a");
}

// A bare name matches without regard to case, so A.TXT deletes a.txt. A second delete of the same
// name fails, and so does an empty name.
TEST_F(FilesTest, DeleteOnce) {
    writeFile(inWindows("a.txt"), "a");
    EXPECT_EQ(FileDelete("A.TXT"), 0);
    EXPECT_FALSE(std::filesystem::exists(inWindows("a.txt")));
    EXPECT_EQ(FileDelete("A.TXT"), -1);
    EXPECT_EQ(FileDelete(""), -1);
}

// A mode and a file name in, and the DOS attribute bits that dosAttributes must give out.
struct AttributeCase {
    const char* name;
    mode_t mode;
    const char* fileName;
    int attributes;
};

void PrintTo(const AttributeCase& c, std::ostream* os) { *os << c.name; }

// Read-only is set when the owner lacks write, even if others have it (0466). Hidden comes from a
// leading dot, except for the parent entry. A directory carries no archive bit, and a pipe gets no
// bits at all.
const AttributeCase kAttributeCases[] = {
    {"WritableFile", S_IFREG | 0644, "notes.txt", ATTR_ARCHIVE},
    {"NoWriteBits", S_IFREG | 0444, "notes.txt", ATTR_ARCHIVE | ATTR_READONLY},
    {"OnlyOthersMayWrite", S_IFREG | 0466, "notes.txt", ATTR_ARCHIVE | ATTR_READONLY},
    {"DotFile", S_IFREG | 0644, ".profile", ATTR_ARCHIVE | ATTR_HIDDEN},
    {"Directory", S_IFDIR | 0755, "docs", ATTR_DIRECTORY},
    {"DotDirectory", S_IFDIR | 0755, ".config", ATTR_DIRECTORY | ATTR_HIDDEN},
    {"ParentIsNotHidden", S_IFDIR | 0755, "..", ATTR_DIRECTORY},
    {"ReadOnlyDirectory", S_IFDIR | 0555, "docs", ATTR_DIRECTORY | ATTR_READONLY},
    {"PipeIsNeverArchived", S_IFIFO | 0644, "pipe", 0},
};

class DosAttributesTest : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(DosAttributesTest, TellsTheBitsFromTheMode) {
    const AttributeCase& c = GetParam();
    EXPECT_EQ(kernel::dosAttributes(c.mode, c.fileName), c.attributes);
}

INSTANTIATE_TEST_SUITE_P(Modes, DosAttributesTest, ::testing::ValuesIn(kAttributeCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct ModeCase {
    const char* name;
    mode_t before;
    int attributes;
    mode_t after;
};

void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

// Read-only clears every write bit and keeps execute (0755 to 0555). Clearing it gives back only
// the owner's write (0444 to 0644) and leaves group and other bits alone. Bits that a Linux mode
// cannot hold change nothing.
const ModeCase kModeCases[] = {
    {"ReadOnlyClearsEveryWriteBit", 0666, ATTR_READONLY, 0444},
    {"ReadOnlyKeepsExecute", 0755, ATTR_READONLY | ATTR_ARCHIVE, 0555},
    {"ClearingGivesTheOwnerWrite", 0444, ATTR_ARCHIVE, 0644},
    {"ClearingKeepsOthersAsTheyWere", 0640, 0, 0640},
    {"BitsThatCannotBeKeptChangeNothing", 0600,
     ATTR_HIDDEN | ATTR_SYSTEM | ATTR_VOLUME | ATTR_DIRECTORY | ATTR_ARCHIVE, 0600},
};

class ModeForAttributesTest : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ModeForAttributesTest, KeepsWhatLinuxCanKeep) {
    const ModeCase& c = GetParam();
    // S_IFREG goes in, but the expected value has only permission bits, so the result of
    // modeForAttributes carries no file type.
    EXPECT_EQ(kernel::modeForAttributes(S_IFREG | c.before, c.attributes), c.after);
}

INSTANTIATE_TEST_SUITE_P(Attributes, ModeForAttributesTest, ::testing::ValuesIn(kModeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FilesTest, AttributesOfRealFiles) {
    writeFile(inWindows("notes.txt"), "text");
    ::chmod(inWindows("notes.txt").c_str(), 0644);
    std::filesystem::create_directory(inWindows("folder"));
    EXPECT_EQ(FileGetAttributes("NOTES.TXT"), ATTR_ARCHIVE);
    EXPECT_EQ(FileGetAttributes("folder"), ATTR_DIRECTORY);
    EXPECT_EQ(FileGetAttributes("missing.txt"), -1);

    // Hidden and system cannot be kept: the file only becomes 0444 and keeps its name, so reading
    // back shows archive and read-only alone.
    EXPECT_EQ(FileSetAttributes("notes.txt", ATTR_READONLY | ATTR_HIDDEN | ATTR_SYSTEM), 0);
    EXPECT_EQ(modeOf(inWindows("notes.txt")), 0444u);
    EXPECT_EQ(FileGetAttributes("notes.txt"), ATTR_ARCHIVE | ATTR_READONLY);  // not renamed
    EXPECT_EQ(FileSetAttributes("notes.txt", 0), 0);
    EXPECT_EQ(modeOf(inWindows("notes.txt")), 0644u);
    EXPECT_EQ(FileSetAttributes("missing.txt", 0), -1);
}

}  // namespace
