/*
 * Checks how resolveDosPath turns a DOS name into a host path, on real files in a fresh Windows
 * directory. A bare name, or a full path into the Windows directory, matches an existing entry
 * without regard to case; with no match, it comes out in lower case. A name with separators has
 * its backslashes turned to slashes and is otherwise used as given. A drive letter goes through a
 * Drive line in the Tivor section of SYSTEM.INI. A name that cannot be resolved gives an empty
 * string.
 */
#include "platform/kernel/paths.h"

#include "platform/kernel/directories.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/windows_directory_fixture.h"

namespace {

class PathsTest : public WindowsDirectoryTest {};

// NEW.INI and New.ini match no entry, so both resolve to the lower-case spelling, where a new file
// would go.
TEST_F(PathsTest, BareNamesLiveInTheWindowsDirectoryWithoutRegardToCase) {
    writeFile(inWindows("tivor.ini"), "");
    writeFile(inWindows("Startup.GRP"), "");
    struct Case {
        const char* name;
        const char* entry;
    };
    const Case cases[] = {
        {"tivor.ini", "tivor.ini"},   {"TIVOR.INI", "tivor.ini"}, {"Tivor.Ini", "tivor.ini"},
        {"startup.grp", "Startup.GRP"}, {"STARTUP.GRP", "Startup.GRP"},
        {"NEW.INI", "new.ini"},       {"New.ini", "new.ini"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(kernel::resolveDosPath(c.name), inWindows(c.entry)) << c.name;
}

// Both spellings are created, so a case-blind lookup has two candidates to choose from.
TEST_F(PathsTest, AnExactSpellingIsPreferredWhenSeveralMatch) {
    writeFile(inWindows("A.INI"), "");
    writeFile(inWindows("a.ini"), "");
    EXPECT_EQ(kernel::resolveDosPath("A.INI"), inWindows("A.INI"));
    EXPECT_EQ(kernel::resolveDosPath("a.ini"), inWindows("a.ini"));
    EXPECT_EQ(kernel::resolveDosPath("A.ini"), inWindows("A.INI")) << "otherwise the first in order";
}

// A name with a separator is not looked up in the Windows directory and keeps its case; only
// backslashes become slashes.
TEST_F(PathsTest, NamesWithSeparatorsAreUsedAsGiven) {
    EXPECT_EQ(kernel::resolveDosPath("/usr/share/doc"), "/usr/share/doc");
    EXPECT_EQ(kernel::resolveDosPath("\\usr\\share\\Doc"), "/usr/share/Doc");
    EXPECT_EQ(kernel::resolveDosPath("groups\\Main.grp"), "groups/Main.grp");
}

// Only the part after the Windows directory is matched without regard to case, and either
// separator may follow it.
TEST_F(PathsTest, FullPathsIntoTheWindowsDirectoryMatchWithoutRegardToCase) {
    writeFile(inWindows("STARTUP.GRP"), "");
    std::string windows = kernel::windowsDirectory();
    EXPECT_EQ(kernel::resolveDosPath(windows + "\\startup.grp"), inWindows("STARTUP.GRP"));
    EXPECT_EQ(kernel::resolveDosPath(windows + "/Startup.Grp"), inWindows("STARTUP.GRP"));
    EXPECT_EQ(kernel::resolveDosPath(windows + "/NEW.GRP"), inWindows("new.grp"));
}

TEST_F(PathsTest, UnresolvableNamesGiveNothing) {
    EXPECT_EQ(kernel::resolveDosPath(""), "");
    EXPECT_EQ(kernel::resolveDosPath("C:\\WINDOWS\\NOTEPAD.EXE"), "") << "no drive is mapped";
    // A name with an embedded NUL, or one 10000 bytes long, gives an empty string rather than a
    // path that is cut short.
    EXPECT_EQ(kernel::resolveDosPath(std::string("a\0b", 3)), "");
    EXPECT_EQ(kernel::resolveDosPath(std::string(10000, 'x')), "");
}

TEST_F(PathsTest, DriveLettersMapThroughSystemIni) {
    std::string drive = root_ + "/drive-c";
    std::filesystem::create_directories(drive + "/Windows/System");
    writeFile(drive + "/Windows/Notepad.exe", "");
    writeFile(inWindows("SYSTEM.INI"), "[boot]\nshell=tvr\n[Tivor]\nDrive.C=" + drive + "/\n");

    struct Case {
        const char* name;
        std::string expected;
    };
    // Each part under the drive matches without regard to case. NEW does not exist, so it and the
    // file under it come out in lower case. D has no Drive line and gives nothing.
    const Case cases[] = {
        {"C:\\WINDOWS\\NOTEPAD.EXE", drive + "/Windows/Notepad.exe"},
        {"c:/windows/notepad.exe", drive + "/Windows/Notepad.exe"},
        {"C:\\Windows\\SYSTEM", drive + "/Windows/System"},
        {"C:\\WINDOWS\\NEW\\README.TXT", drive + "/Windows/new/readme.txt"},
        {"C:\\", drive},
        {"D:\\X", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(kernel::resolveDosPath(c.name), c.expected) << c.name;
}

}  // namespace
