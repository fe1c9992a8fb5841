// Splitting a path into drive, directory, base name and extension, each cut to
// its field, and the flags word that says which parts are there.
#include <gtest/gtest.h>

#include <string>

#include "groups/fileclas.h"

namespace {

// One path with the drive, directory, base name and extension it should split into, and the flags
// word expected for it.
struct SplitCase {
    const char* name;
    std::string path;
    const char* drive;
    std::string dir;
    const char* file;
    const char* ext;
    INT flags;
};

// Names a failing case instead of printing its fields.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

// Long directory names for the cases that test how far the directory field reaches.
const std::string kSeventyAs(70, 'A');
const std::string kSeventyFiveDs(75, 'D');

// Fields hold 2, 65, 8 and 4 characters, the extension's dot included: LONGFILENAME.TEXT keeps
// LONGFILE and .TEX, and .bashrc keeps .bas. In the last case the two separators and 75 Ds take 77
// of the 80 characters, leaving three for the name. Cases with the same parts present share a
// flags value, as FullPath and LongNameAndExtensionKeepTheirStart share 30.
const SplitCase kCases[] = {
    {"FullPath", "C:\\WINDOWS\\SYSTEM\\DRIVER.DRV", "C:", "\\WINDOWS\\SYSTEM\\", "DRIVER", ".DRV",
     30},
    {"DriveWithoutDirectory", "C:FILE.TXT", "C:", "", "FILE", ".TXT", 22},
    {"OnlyTheLastDotStartsTheExtension", "A.B.C", "", "", "A.B", ".C", 6},
    {"TrailingDotIsALoneDotExtension", "FILE.", "", "", "FILE", ".", 6},
    {"RootOfADrive", "C:\\", "C:", "\\", "", "", 24},
    {"LeadingSpacesAreSkipped", "   C:\\WINDOWS\\SYSTEM\\DRIVER.DRV", "C:", "\\WINDOWS\\SYSTEM\\",
     "DRIVER", ".DRV", 30},
    {"LongNameAndExtensionKeepTheirStart", "C:\\LONGFILENAME.TEXT", "C:", "\\", "LONGFILE",
     ".TEX", 30},
    {"ParentIsADirectory", "C:\\WINDOWS\\..", "C:", "\\WINDOWS\\..", "", "", 24},
    {"BareParent", "..", "", "..", "", "", 8},
    {"BareCurrent", ".", "", ".", "", "", 8},
    {"DriveAndParent", "C:..", "C:", "..", "", "", 24},
    {"ThreeDotsAreAName", "...", "", "", "..", ".", 6},
    {"WildcardName", "*.TXT", "", "", "*", ".TXT", 7},
    {"WildcardExtension", "C:\\DOCS\\LETTER.W?I", "C:", "\\DOCS\\", "LETTER", ".W?I", 31},
    {"DotInADirectoryIsNoExtension", "C:\\DIR.D\\FILE", "C:", "\\DIR.D\\", "FILE", "", 28},
    {"LinuxPath", "/home/u/notes.txt", "", "/home/u/", "notes", ".txt", 14},
    {"LinuxDotFileIsAllExtension", "/home/u/.bashrc", "", "/home/u/", "", ".bas", 10},
    {"MixedSeparators", "D:/apps\\edit.exe", "D:", "/apps\\", "edit", ".exe", 30},
    {"OnlyADrive", "C:", "C:", "", "", "", 16},
    {"Empty", "", "", "", "", "", 0},
    {"LongDirectoryKeepsItsFirst65", "\\" + kSeventyAs + "\\X.Y", "",
     ("\\" + kSeventyAs).substr(0, 65), "X", ".Y", 14},
    // Only the first 80 characters count: the name is cut to "NAM", the
    // extension never reached.
    {"OnlyTheFirst80CharactersCount", "\\" + kSeventyFiveDs + "\\NAME.TXT", "",
     ("\\" + kSeventyFiveDs).substr(0, 65), "NAM", "", 12},
};

class PathSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(PathSplitTest, SplitsIntoItsParts) {
    const SplitCase& c = GetParam();
    // Each buffer is one larger than its field's limit, for the terminator.
    char drive[3], dir[66], file[9], ext[5];
    // The return value is the flags word.
    INT flags = splitPath(c.path.c_str(), drive, dir, file, ext);
    EXPECT_STREQ(drive, c.drive);
    EXPECT_EQ(std::string(dir), c.dir);
    EXPECT_STREQ(file, c.file);
    EXPECT_STREQ(ext, c.ext);
    EXPECT_EQ(flags, c.flags);
}

TEST_P(PathSplitTest, SetFileKeepsTheSameParts) {
    const SplitCase& c = GetParam();
    // SetFile must put the same parts as splitPath into the object's fields.
    FileObjectClass object;
    object.InitObject();
    object.SetFile(c.path.c_str());
    EXPECT_STREQ(object.drive, c.drive);
    EXPECT_EQ(std::string(object.dir), c.dir);
    EXPECT_STREQ(object.file, c.file);
    EXPECT_STREQ(object.ext, c.ext);
    EXPECT_EQ(object.flags, c.flags);
}

INSTANTIATE_TEST_SUITE_P(Paths, PathSplitTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A second SetFile replaces every path part, clearing the drive and directory the first path set,
// while alias and association stay and no file is opened.
TEST(SetFile, ChangesOnlyThePathParts) {
    FileObjectClass object;
    object.InitObject();
    object.SetAlias("Accessories");
    object.SetAssoc("notepad.exe ^.txt");
    object.SetFile("C:\\WINDOWS\\SYSTEM\\DRIVER.DRV");
    object.SetFile("B.TXT");
    EXPECT_STREQ(object.drive, "");
    EXPECT_STREQ(object.dir, "");
    EXPECT_STREQ(object.file, "B");
    EXPECT_STREQ(object.ext, ".TXT");
    EXPECT_EQ(object.flags, 6);
    EXPECT_STREQ(object.alias, "Accessories");
    EXPECT_STREQ(object.assoc, "notepad.exe ^.txt");
    EXPECT_EQ(object.isopen, 0);
    EXPECT_EQ(object.hFile, 0);
}

}  // namespace
