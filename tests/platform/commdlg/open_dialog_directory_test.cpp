// Where the Open dialog stands, and what the names typed into it mean.
#include "platform/commdlg/directory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/commdlg/file_listing.h"
#include "platform/commdlg/open_dialog_fixture.h"

namespace {

using commdlg::Directory;

// real() resolves links, because away from the drives a directory reports its canonical Linux
// path.
class OpenDialogDirectoryTest : public OpenDialogMachine {
protected:
    static std::string real(const std::string& path) { return std::filesystem::canonical(path).string(); }
};

// Under drive C, `path` is the DOS form in capitals and `shown` is lower case. The drive's root
// has no parent, and names there are matched without regard to case.
TEST_F(OpenDialogDirectoryTest, UnderAMappedDriveTheDirectoryHasItsDosName) {
    struct Case {
        std::string linux;
        const char* path;
        const char* shown;
        bool hasParent;
    };
    const Case cases[] = {
        {driveC_ + "/Docs", "C:\\DOCS", "c:\\docs", true},
        {driveC_ + "/Docs/Old", "C:\\DOCS\\OLD", "c:\\docs\\old", true},
        {driveC_, "C:\\", "c:\\", false},
    };
    for (const Case& c : cases) {
        enter(c.linux);
        Directory here = Directory::current();
        EXPECT_EQ(here.path(), c.path);
        EXPECT_EQ(here.shown(), c.shown);
        EXPECT_EQ(here.hasParent(), c.hasParent) << c.path;
        EXPECT_TRUE(here.onDrive());
        EXPECT_TRUE(here.caseBlind());
        EXPECT_TRUE(here.exists());
    }
}

// Off the drives, the path is shown as it is and case matters. The Windows directory, however, is
// case-blind. A relative path names no directory.
TEST_F(OpenDialogDirectoryTest, ElsewhereTheDirectoryIsItsLinuxPath) {
    enter(root_);
    Directory here = Directory::current();
    EXPECT_EQ(here.path(), real(root_));
    EXPECT_EQ(here.shown(), real(root_));
    EXPECT_FALSE(here.onDrive());
    EXPECT_FALSE(here.caseBlind()) << "outside the Windows directory and the drives case matters";
    EXPECT_TRUE(Directory::at(windir_)->caseBlind());
    EXPECT_FALSE(Directory::at("/")->hasParent());
    EXPECT_FALSE(Directory::at("relative/path").has_value());
}

// From C:\DOCS, typed names are matched to the real names on disk regardless of case, with either
// separator. Too many ".." stop at the drive's root. A leading "\" starts at that root, and
// "c:old" is relative to the current directory. Drive D maps to a relative path and E is not
// mapped, so both give nothing, as does an empty name. A name that does not exist, such as
// new.txt, keeps the case it was typed in.
TEST_F(OpenDialogDirectoryTest, TypedNamesResolveFromTheDirectory) {
    struct Case {
        const char* typed;
        std::optional<std::string> linux;
    };
    const Case cases[] = {
        {"letter.txt", driveC_ + "/Docs/Letter.TXT"},
        {"OLD\\draft.TXT", driveC_ + "/Docs/Old/Draft.txt"},
        {"old/DRAFT.txt", driveC_ + "/Docs/Old/Draft.txt"},
        {"..\\GAMES\\chess.exe", driveC_ + "/games/Chess.exe"},
        {"..\\..\\..\\autoexec.bat", driveC_ + "/autoexec.bat"},
        {"\\AUTOEXEC.BAT", driveC_ + "/autoexec.bat"},
        {"C:\\DOCS\\NOTES.TXT", driveC_ + "/Docs/notes.txt"},
        {"c:old", driveC_ + "/Docs/Old"},
        {"C:\\", driveC_},
        {"..", driveC_},
        {".\\new.txt", driveC_ + "/Docs/new.txt"},
        {"D:\\ANY.TXT", std::nullopt},
        {"E:\\ANY.TXT", std::nullopt},
        {"", std::nullopt},
    };
    enter(driveC_ + "/Docs");
    Directory docs = Directory::current();
    for (const Case& c : cases) EXPECT_EQ(docs.resolve(c.typed), c.linux) << c.typed;
}

// Stepping from outside into drive-c or the Windows directory turns matching case-blind.
// "/usr/../usr" is normalised. A name that does not exist is kept as typed.
TEST_F(OpenDialogDirectoryTest, LinuxPathsResolveTooAndIntoADriveWithoutRegardToCase) {
    enter(root_);
    Directory outside = Directory::current();
    EXPECT_EQ(outside.resolve("drive-c/DOCS/letter.txt"), real(driveC_) + "/Docs/Letter.TXT");
    EXPECT_EQ(outside.resolve("windows\\SYSTEM.INI"), real(windir_) + "/system.ini");
    EXPECT_EQ(outside.resolve("/usr/../usr"), "/usr");
    EXPECT_EQ(outside.resolve("\\usr"), "/usr") << "off the drives a backslash starts at the Linux root";
    EXPECT_EQ(outside.resolve("Elsewhere/Name"), real(root_) + "/Elsewhere/Name");
}

// On a drive, files come back in the capitalised DOS form. Elsewhere the Linux name is used
// unchanged.
TEST_F(OpenDialogDirectoryTest, FilesAreHandedBackInTheDirectorysForm) {
    Directory docs = *Directory::at(driveC_ + "/Docs");
    EXPECT_EQ(docs.pathOf("letter.txt"), "C:\\DOCS\\LETTER.TXT");
    EXPECT_EQ(docs.titleOf("letter.txt"), "LETTER.TXT");
    EXPECT_EQ(Directory::at(driveC_)->pathOf("autoexec.bat"), "C:\\AUTOEXEC.BAT");
    Directory outside = *Directory::at(root_);
    EXPECT_EQ(outside.pathOf("Mixed.Case"), root_ + "/Mixed.Case");
    EXPECT_EQ(outside.titleOf("Mixed.Case"), "Mixed.Case");
    EXPECT_EQ(Directory::at("/")->pathOf("etc"), "/etc");
}

// On a drive, file names are lower-cased and sorted, and patterns are split at ';' with spaces
// allowed, matching without regard to case. "*.*" matches "readme", which has no dot. The dot-file
// .hidden.txt is never listed. Directories appear in brackets, with "[..]" first except at a
// drive's root. A directory that does not exist still offers "[..]".
TEST_F(OpenDialogDirectoryTest, TheListShowsMatchingFilesAndTheWayUpAndDown) {
    struct Case {
        std::string directory;
        const char* patterns;
        std::vector<std::string> files;
        std::vector<std::string> directories;
    };
    const Case cases[] = {
        {driveC_ + "/Docs", "*.txt", {"letter.txt", "notes.txt"}, {"[..]", "[old]"}},
        {driveC_ + "/Docs", "*.*", {"budget.doc", "letter.txt", "notes.txt", "readme"}, {"[..]", "[old]"}},
        {driveC_ + "/Docs", "*.DOC; *.txt", {"budget.doc", "letter.txt", "notes.txt"}, {"[..]", "[old]"}},
        {driveC_ + "/Docs", "*.exe", {}, {"[..]", "[old]"}},
        {driveC_, "*.*", {"autoexec.bat"}, {"[docs]", "[games]"}},
        {driveC_ + "/nowhere", "*.*", {}, {"[..]"}},
    };
    for (const Case& c : cases) {
        commdlg::Listing listing = commdlg::listDirectory(*Directory::at(c.directory), c.patterns);
        EXPECT_EQ(listing.files, c.files) << c.directory << " " << c.patterns;
        EXPECT_EQ(listing.directories, c.directories) << c.directory;
    }
}

// Off the drives, names keep their case and are sorted without regard to it: b, C, Mixed.
TEST_F(OpenDialogDirectoryTest, OffTheDrivesNamesAreListedAsTheyAre) {
    std::filesystem::create_directories(root_ + "/plain/Sub");
    writeFile(root_ + "/plain/Mixed.TXT", "");
    writeFile(root_ + "/plain/b.txt", "");
    writeFile(root_ + "/plain/C.txt", "");
    commdlg::Listing listing = commdlg::listDirectory(*Directory::at(root_ + "/plain"), "*.txt");
    EXPECT_EQ(listing.files, (std::vector<std::string>{"b.txt", "C.txt", "Mixed.TXT"}));
    EXPECT_EQ(listing.directories, (std::vector<std::string>{"[..]", "[Sub]"}));
}

// Only a bracketed line names a directory; any other line gives an empty name.
TEST(OpenDialogListTest, DirectoryLinesNameTheirDirectory) {
    EXPECT_EQ(commdlg::directoryOfLine("[docs]"), "docs");
    EXPECT_EQ(commdlg::directoryOfLine("[..]"), "..");
    EXPECT_EQ(commdlg::directoryOfLine("[]"), "");
    EXPECT_EQ(commdlg::directoryOfLine("docs"), "");
}

}  // namespace
