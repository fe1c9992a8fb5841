// The file object on real files: drives C: and D: are two directories of the
// test's own, mapped through SYSTEM.INI as a user would map them.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "groups/fileclas.h"
#include "support/windows_directory.h"

namespace {

// Each test gets a Windows directory holding c/a, c/b and d, with SYSTEM.INI mapping drive C: to c
// and D: to d, and a freshly initialised object. TearDown closes the object before the directory
// goes away, so a test may end with the file still open.
class FileObjectTest : public testing_support::WithWindowsDirectory {
protected:
    void SetUp() override {
        WithWindowsDirectory::SetUp();
        std::filesystem::create_directories(windows.file("c/a"));
        std::filesystem::create_directories(windows.file("c/b"));
        std::filesystem::create_directories(windows.file("d"));
        windows.write("system.ini", "[tivor]\ndrive.C=" + windows.file("c") +
                                        "\ndrive.D=" + windows.file("d") + "\n");
        object.InitObject();
    }

    void TearDown() override {
        object.CloseFile();
        WithWindowsDirectory::TearDown();
    }

    // Bytes that depend on their position, zeros included, for checking binary content at sizes
    // such as 70000 that exceed 16 bits.
    static std::string pattern(std::size_t size) {
        std::string bytes(size, '\0');
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 256) % 251);
        return bytes;
    }

    bool exists(const std::string& name) const {
        return std::filesystem::exists(windows.file(name));
    }

    FileObjectClass object;
};

// Trace on "0123456789": ReadLoc reads "3456" from offset 3 and leaves the position at 7. WriteLoc
// puts "AB" over "89", and Write at 10 extends the file to 12 bytes. Reading 8 bytes from 4 then
// gives "4567ABXY".
TEST_F(FileObjectTest, ReadsAndWritesAtPositions) {
    windows.write("c/a/data.bin", "0123456789");
    object.SetFile("C:\\A\\DATA.BIN");
    // A successful open returns 1 and fills isopen, hFile and filesize together.
    ASSERT_EQ(object.OpenFile(OPEN_READWRITE | OPEN_UNTRANSLATED), 1);
    EXPECT_EQ(object.isopen, 1);
    EXPECT_GT(object.hFile, 0);
    EXPECT_EQ(object.filesize, 10);

    char buf[8] = {};
    EXPECT_EQ(object.ReadLoc(buf, 4, 3), 4);
    EXPECT_EQ(std::string(buf, 4), "3456");
    EXPECT_EQ(object.GetLocaction(), 7);
    EXPECT_EQ(object.WriteLoc("AB", 2, 8), 2);
    EXPECT_EQ(object.SetLocation(10), 10);
    EXPECT_EQ(object.Write("XY", 2), 2);
    // Measuring an open file does not move its position.
    EXPECT_EQ(object.SetLocation(4), 4);
    EXPECT_EQ(object.GetFileSize(), 12);
    EXPECT_EQ(object.GetLocaction(), 4);
    EXPECT_EQ(object.Read(buf, 8), 8);
    EXPECT_EQ(std::string(buf, 8), "4567ABXY");
    EXPECT_EQ(object.Read(buf, 8), 0);  // the end of the file

    // CloseFile clears isopen but leaves the old handle number in hFile, so isopen, not hFile,
    // tells whether the object is open.
    INT handle = object.hFile;
    object.CloseFile();
    EXPECT_EQ(object.isopen, 0);
    EXPECT_EQ(object.hFile, handle);
    EXPECT_EQ(windows.read("c/a/data.bin"), "01234567ABXY");
}

TEST_F(FileObjectTest, ReadOnlyOpenCannotWrite) {
    windows.write("c/a/data.bin", "0123456789");
    object.SetFile("C:\\A\\DATA.BIN");
    ASSERT_EQ(object.OpenFile(OPEN_UNTRANSLATED | OPEN_READONLY), 1);
    // A write through a read-only open returns -1, and the file keeps its bytes.
    EXPECT_EQ(object.Write("XY", 2), -1);
    object.CloseFile();
    EXPECT_EQ(windows.read("c/a/data.bin"), "0123456789");
}

// Without a path, OpenFile returns 0 before touching filesize. A failed open, in the next test,
// zeroes it instead.
TEST_F(FileObjectTest, OpenWithoutAPathLeavesTheSizeAlone) {
    object.filesize = 1234;
    EXPECT_EQ(object.OpenFile(OPEN_UNTRANSLATED), 0);
    EXPECT_EQ(object.isopen, 0);
    EXPECT_EQ(object.filesize, 1234);
}

TEST_F(FileObjectTest, FailedOpenLeavesTheObjectClosedAndEmpty) {
    object.SetFile("C:\\A\\MISSING.TXT");
    object.filesize = 99;
    // OPEN_UNTRANSLATED alone does not create a missing file, as the check at the end shows.
    EXPECT_EQ(object.OpenFile(OPEN_UNTRANSLATED), 0);
    EXPECT_EQ(object.isopen, 0);
    EXPECT_EQ(object.filesize, 0);
    char buf[4] = {'z', 'z', 'z', 'z'};
    // On an object that is not open, Read and Write return 0, not the -1 of a refused write.
    EXPECT_EQ(object.Read(buf, 4), 0);
    EXPECT_EQ(object.Write(buf, 4), 0);
    EXPECT_FALSE(exists("c/a/missing.txt"));
}

TEST_F(FileObjectTest, SizeOfAClosedObject) {
    windows.write("c/a/big.bin", pattern(70000));
    object.SetFile("C:\\A\\BIG.BIN");
    // GetFileSize measures a closed object without opening it, and reports sizes beyond 16 bits.
    EXPECT_EQ(object.GetFileSize(), 70000);
    EXPECT_EQ(object.isopen, 0);

    object.SetFile("C:\\A\\MISSING.BIN");
    // A missing file measures 0 and stores 0 in filesize.
    EXPECT_EQ(object.GetFileSize(), 0);
    EXPECT_EQ(object.filesize, 0);
    EXPECT_EQ(object.isopen, 0);
}

TEST_F(FileObjectTest, ReadOnAClosedObjectReadsNothing) {
    windows.write("c/a/data.bin", "0123456789");
    object.SetFile("C:\\A\\DATA.BIN");
    ASSERT_EQ(object.OpenFile(OPEN_UNTRANSLATED), 1);
    object.CloseFile();
    // Read after CloseFile returns 0 and leaves the buffer as it was.
    char buf[4] = {'z', 'z', 'z', 'z'};
    EXPECT_EQ(object.Read(buf, 4), 0);
    EXPECT_EQ(std::string(buf, 4), "zzzz");
}

TEST_F(FileObjectTest, CountsBeyondSixteenBitsAreRefused) {
    windows.write("c/a/data.bin", "0123456789");
    object.SetFile("C:\\A\\DATA.BIN");
    ASSERT_EQ(object.OpenFile(OPEN_UNTRANSLATED), 1);
    char buf[4] = {'z', 'z', 'z', 'z'};
    EXPECT_EQ(object.Read(buf, -1), -1);
    // Counts are checked before anything is read: -1 and 0x10001 both return -1. 0x10001 is not
    // cut to its low 16 bits, which would be 1.
    EXPECT_EQ(object.ReadLoc(buf, 0x10001, 0), -1);  // not read as a count of 1
    EXPECT_EQ(std::string(buf, 4), "zzzz");
}

TEST_F(FileObjectTest, CopiesInChunksAndKeepsNamingTheSource) {
    // With 2048-byte chunks, 70000 is 34 × 2048 = 69632 plus 368.
    const std::string bytes = pattern(70000);  // 34 whole chunks and a part
    windows.write("c/a/big.bin", bytes);
    object.SetFile("C:\\A\\BIG.BIN");
    // CopyFile returns the number of bytes copied and leaves the source unchanged. Afterwards the
    // object is closed and still names the source.
    EXPECT_EQ(object.CopyFile("D:\\COPY.BIN"), 70000);
    EXPECT_EQ(windows.read("d/copy.bin"), bytes);
    EXPECT_EQ(windows.read("c/a/big.bin"), bytes);
    EXPECT_STREQ(object.drive, "C:");
    EXPECT_STREQ(object.file, "BIG");
    EXPECT_EQ(object.isopen, 0);
}

TEST_F(FileObjectTest, CopyOverALongerFileLeavesNoStaleBytes) {
    windows.write("c/a/short.txt", "new");
    windows.write("d/old.txt", "old and much longer");
    object.SetFile("C:\\A\\SHORT.TXT");
    // The destination is cut to the three new bytes rather than overwritten in place.
    EXPECT_EQ(object.CopyFile("D:\\OLD.TXT"), 3);
    EXPECT_EQ(windows.read("d/old.txt"), "new");
}

TEST_F(FileObjectTest, CopyOntoItselfKeepsTheFile) {
    windows.write("c/a/data.bin", "0123456789");
    object.SetFile("C:\\A\\DATA.BIN");
    // A lower-case spelling of the same file: the copy returns 10 and the bytes survive.
    EXPECT_EQ(object.CopyFile("c:\\a\\data.bin"), 10);
    EXPECT_EQ(windows.read("c/a/data.bin"), "0123456789");
}

TEST_F(FileObjectTest, CopyWithoutADestinationWritesNothing) {
    windows.write("c/a/data.bin", "0123456789");
    object.SetFile("C:\\A\\DATA.BIN");
    object.filesize = 5;
    EXPECT_EQ(object.CopyFile("E:\\COPY.BIN"), 0);  // no drive E: is mapped
    EXPECT_EQ(object.filesize, 5);  // the source was not even opened
}

TEST_F(FileObjectTest, CopyOfAMissingSourceLeavesAnEmptyDestination) {
    object.SetFile("C:\\A\\MISSING.BIN");
    // A missing source still leaves an empty destination file behind, and CopyFile returns 0.
    EXPECT_EQ(object.CopyFile("D:\\COPY.BIN"), 0);
    EXPECT_EQ(windows.read("d/copy.bin"), "");
}

TEST_F(FileObjectTest, MoveOnTheSameDriveRenames) {
    windows.write("c/a/x.txt", "moved");
    ::chmod(windows.file("c/a/x.txt").c_str(), 0444);
    object.SetFile("C:\\A\\X.TXT");
    // MoveFile returns 1 and rebinds the object to the destination exactly as spelled, lower case
    // included.
    EXPECT_EQ(object.MoveFile("c:\\b\\x.txt"), 1);
    EXPECT_FALSE(exists("c/a/x.txt"));
    EXPECT_EQ(windows.read("c/b/x.txt"), "moved");
    // The object now names the destination, measured and with its attributes.
    EXPECT_STREQ(object.drive, "c:");
    EXPECT_STREQ(object.dir, "\\b\\");
    EXPECT_STREQ(object.file, "x");
    EXPECT_STREQ(object.ext, ".txt");
    EXPECT_EQ(object.filesize, 5);
    EXPECT_EQ(object.attrib, ATTR_ARCHIVE | ATTR_READONLY);  // a rename keeps the file's mode
}

// A move never replaces another file, on its own drive or across drives.
TEST_F(FileObjectTest, MoveOntoAnExistingFileFails) {
    // Each pass rewrites both files. On failure MoveFile returns 0, and the object still names the
    // source.
    for (auto [destination, existing] : {std::pair{"C:\\B\\X.TXT", "c/b/x.txt"},
                                         std::pair{"D:\\X.TXT", "d/x.txt"}}) {
        SCOPED_TRACE(destination);
        windows.write("c/a/x.txt", "mine");
        windows.write(existing, "theirs");
        object.SetFile("C:\\A\\X.TXT");
        EXPECT_EQ(object.MoveFile(destination), 0);
        EXPECT_EQ(windows.read("c/a/x.txt"), "mine");
        EXPECT_EQ(windows.read(existing), "theirs");
        EXPECT_STREQ(object.drive, "C:");
        EXPECT_STREQ(object.dir, "\\A\\");
    }
}

// Sizes for the cross-drive move: empty, exactly one chunk, and many chunks with a remainder.
struct CrossDriveCase {
    const char* name;
    std::size_t size;
};

void PrintTo(const CrossDriveCase& c, std::ostream* os) { *os << c.name; }

class CrossDriveMoveTest : public FileObjectTest,
                           public ::testing::WithParamInterface<CrossDriveCase> {};

// Across drives the move copies the file and then deletes the source. The new file is measured and
// carries only ATTR_ARCHIVE.
TEST_P(CrossDriveMoveTest, CopiesThenDeletesTheSource) {
    const std::string bytes = pattern(GetParam().size);
    windows.write("c/a/x.txt", bytes);
    object.SetFile("C:\\A\\X.TXT");
    EXPECT_EQ(object.MoveFile("D:\\X.TXT"), 1);
    EXPECT_FALSE(exists("c/a/x.txt"));
    ASSERT_TRUE(exists("d/x.txt"));
    EXPECT_EQ(windows.read("d/x.txt"), bytes);
    EXPECT_STREQ(object.drive, "D:");
    EXPECT_STREQ(object.dir, "\\");
    EXPECT_EQ(object.filesize, static_cast<LONG>(bytes.size()));
    EXPECT_EQ(object.attrib, ATTR_ARCHIVE);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CrossDriveMoveTest,
                         ::testing::Values(CrossDriveCase{"Empty", 0},
                                           CrossDriveCase{"OneChunk", 2048},
                                           CrossDriveCase{"ManyChunks", 70000}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two names that meet on one file: the file stays where it is, whole.
struct SameFileCase {
    const char* name;
    const char* drives;  // SYSTEM.INI [tivor] lines, %W for the Windows directory
    const char* source;
    const char* destination;
};

void PrintTo(const SameFileCase& c, std::ostream* os) { *os << c.name; }

class MoveOntoItselfTest : public FileObjectTest,
                           public ::testing::WithParamInterface<SameFileCase> {};

TEST_P(MoveOntoItselfTest, LeavesTheFileInPlace) {
    // Each %W is replaced with windows.file(""), and the result replaces the fixture's drive
    // mapping.
    std::string drives = GetParam().drives;
    for (std::size_t at; (at = drives.find("%W")) != std::string::npos;)
        drives.replace(at, 2, windows.file(""));
    windows.write("system.ini", "[tivor]\n" + drives);
    const std::string bytes = pattern(5000);
    windows.write("c/a/x.txt", bytes);
    // The file is written both in c/a and at the top of the directory. Whichever pair of names is
    // used, both copies must survive with all 5000 bytes.
    windows.write("x.txt", bytes);
    object.SetFile(GetParam().source);
    EXPECT_EQ(object.MoveFile(GetParam().destination), 1);
    EXPECT_EQ(windows.read("c/a/x.txt"), bytes);
    EXPECT_EQ(windows.read("x.txt"), bytes);
    EXPECT_EQ(object.filesize, 5000);
}

// The cases are two drives mapped to one directory, or a bare name against W: mapped to the
// Windows directory, in both orders.
INSTANTIATE_TEST_SUITE_P(
    Names, MoveOntoItselfTest,
    ::testing::Values(
        SameFileCase{"TwoDrivesOneDirectory", "drive.C=%Wc\ndrive.E=%Wc\n", "C:\\A\\X.TXT",
                     "E:\\A\\X.TXT"},
        SameFileCase{"BareNameAndDrivePath", "drive.W=%W\n", "X.TXT", "W:\\X.TXT"},
        SameFileCase{"DrivePathAndBareName", "drive.W=%W\n", "W:\\X.TXT", "x.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileObjectTest, CrossDriveMoveWithoutADestinationDeletesNothing) {
    windows.write("c/a/x.txt", "stays");
    object.SetFile("C:\\A\\X.TXT");
    // D:\NOWHERE does not exist, so the copy fails and the source must not be deleted.
    EXPECT_EQ(object.MoveFile("D:\\NOWHERE\\X.TXT"), 0);
    EXPECT_EQ(windows.read("c/a/x.txt"), "stays");
    EXPECT_STREQ(object.drive, "C:");
    EXPECT_STREQ(object.file, "X");
}

TEST_F(FileObjectTest, CrossDriveMoveOfAMissingSourceFails) {
    object.SetFile("C:\\A\\MISSING.TXT");
    // A missing source fails the move and leaves the object on C:.
    EXPECT_EQ(object.MoveFile("D:\\X.TXT"), 0);
    EXPECT_STREQ(object.drive, "C:");
}

TEST_F(FileObjectTest, DeletesOnce) {
    windows.write("c/a/x.txt", "gone");
    object.SetFile("C:\\A\\X.TXT");
    EXPECT_EQ(object.DeleteFile(), 1);
    EXPECT_FALSE(exists("c/a/x.txt"));
    // A second delete finds nothing and returns 0. The object keeps its name throughout.
    EXPECT_EQ(object.DeleteFile(), 0);
    EXPECT_STREQ(object.file, "X");
}

TEST_F(FileObjectTest, ReadOnlyRoundTrip) {
    windows.write("c/a/x.txt", "text");
    object.SetFile("C:\\A\\X.TXT");
    // A newly written file reads as ATTR_ARCHIVE alone.
    EXPECT_EQ(object.ReadAttrib(), ATTR_ARCHIVE);

    object.SetAttrib(ATTR_ARCHIVE | ATTR_READONLY);
    EXPECT_EQ(object.WriteAttrib(), ATTR_ARCHIVE | ATTR_READONLY);
    // Clearing attrib first shows that ReadAttrib takes the value from the file, not from the
    // field.
    object.SetAttrib(0);
    EXPECT_EQ(object.ReadAttrib(), ATTR_ARCHIVE | ATTR_READONLY);
    struct stat status {};
    ASSERT_EQ(::stat(windows.file("c/a/x.txt").c_str(), &status), 0);
    // Read-only on disk means every write bit (owner, group and other) is cleared.
    EXPECT_EQ(status.st_mode & 0222, 0u);

    object.SetAttrib(ATTR_ARCHIVE);
    EXPECT_EQ(object.WriteAttrib(), ATTR_ARCHIVE);
    EXPECT_EQ(object.ReadAttrib(), ATTR_ARCHIVE);
    ASSERT_EQ(::stat(windows.file("c/a/x.txt").c_str(), &status), 0);
    // Dropping ATTR_READONLY restores at least the owner's write bit.
    EXPECT_NE(status.st_mode & S_IWUSR, 0u);
}

TEST_F(FileObjectTest, AttributesOfAMissingFile) {
    object.SetFile("C:\\A\\MISSING.TXT");
    object.SetAttrib(ATTR_READONLY);
    // A missing file gives -1 from both calls, and ReadAttrib stores -1 in attrib.
    EXPECT_EQ(object.WriteAttrib(), -1);
    EXPECT_EQ(object.ReadAttrib(), -1);
    EXPECT_EQ(object.attrib, -1);
}

TEST_F(FileObjectTest, DisplayWritesEveryField) {
    windows.write("c/a/big.bin", pattern(70000));
    object.SetFile("C:\\A\\BIG.BIN");
    object.SetAlias("Accessories");
    object.SetAssoc("notepad.exe ^.txt");
    object.GetFileSize();
    object.ReadAttrib();
    testing::internal::CaptureStdout();
    object.Display();
    std::fflush(stdout);
    // flags 30 is 16+8+4+2: every part of the path is set, and each part prints its own bit of
    // flags. The attributes line prints each bit of attrib the same way, so only Archive shows 32.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "drive - C:\n"
              "  dir - \\A\\\n"
              " name - BIG\n"
              "  ext - .BIN\n"
              "flags - 30 Drives:16 Dir:8 Filename:4 Ext:2 \n"
              "alias - Accessories\n"
              "assoc - notepad.exe ^.txt\n"
              "isopen - 0\n"
              "filesize = 70000\n"
              "attributes - 32 ReadOnly:0 Hidden:0 System:0 Label:0 Directory:0 Archive:32\n\n");
}

TEST_F(FileObjectTest, DisplayOfAFreshObject) {
    object.attrib = -1;
    object.filesize = -100000;
    testing::internal::CaptureStdout();
    object.Display();
    std::fflush(stdout);
    // attrib -1 has every bit set, so each attribute prints its own bit value. filesize prints as
    // a signed number.
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "drive - \n"
              "  dir - \n"
              " name - \n"
              "  ext - \n"
              "flags - 0 Drives:0 Dir:0 Filename:0 Ext:0 \n"
              "alias - \n"
              "assoc - \n"
              "isopen - 0\n"
              "filesize = -100000\n"
              "attributes - -1 ReadOnly:1 Hidden:2 System:4 Label:8 Directory:16 Archive:32\n\n");
}

}  // namespace
