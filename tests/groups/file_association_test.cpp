// A file's association: read from and written to WIN.INI's [Extensions] by its
// extension, and started with the file's path through WinExec.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "groups/fileclas.h"
#include "platform/profile/profile.h"
#include "platform/test_program.h"
#include "support/windows_directory.h"

using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

// WIN.INI as the tests find it: two [Extensions] keys in lower case, so the upper-case paths in
// the read cases also check that the lookup ignores case.
const char kWinIni[] =
    "[Extensions]\n"
    "txt=notepad.exe ^.txt\n"
    "tex=texedit ^.tex\n";

// One ReadWinAssoc case: the path given to SetFile, the association set beforehand, and the
// association expected after the read.
struct ReadCase {
    const char* name;
    const char* path;
    const char* before;  // assoc before the read
    const char* after;
};

// Lets gtest print a case by its name.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// "A.BMP" has no key, so a set association is replaced by an empty one. A path with no extension,
// or with only a dot, is not looked up and keeps "old". In "A.T X" the key is "T", which has no
// entry, so the result is empty.
const ReadCase kReadCases[] = {
    {"KeyWithoutRegardToCase", "C:\\DOCS\\A.TXT", "", "notepad.exe ^.txt"},
    {"NoEntryReadsEmpty", "C:\\DOCS\\A.BMP", "old", ""},
    // The extension keeps four characters, so the key is three.
    {"LongExtensionUsesItsFirstThree", "/home/u/paper.tex", "", "texedit ^.tex"},
    {"NoExtensionLeavesItAlone", "C:\\DOCS\\README", "old", "old"},
    {"LoneDotLeavesItAlone", "C:\\DOCS\\README.", "old", "old"},
    {"KeyEndsAtABlank", "C:\\DOCS\\A.T X", "old", ""},
};

class ReadWinAssocTest : public testing_support::WithWindowsDirectory,
                         public ::testing::WithParamInterface<ReadCase> {};

// Each case rewrites WIN.INI and calls InitObject before SetFile and SetAssoc, so nothing carries
// over from the previous case.
TEST_P(ReadWinAssocTest, ReadsTheExtensionsEntry) {
    const ReadCase& c = GetParam();
    windows.write("win.ini", kWinIni);
    FileObjectClass object;
    object.InitObject();
    object.SetFile(c.path);
    object.SetAssoc(c.before);
    object.ReadWinAssoc();
    EXPECT_STREQ(object.assoc, c.after);
}

// The case name becomes the test name, so it must stay a valid identifier.
INSTANTIATE_TEST_SUITE_P(Extensions, ReadWinAssocTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WriteWinAssocTest : public testing_support::WithWindowsDirectory {};

// The key is the extension without its dot, in the path's own case ("WRI"), and it is appended
// after the existing entries. flushAll is called so the entry is on disk before the file is
// compared.
TEST_F(WriteWinAssocTest, WritesUnderTheExtension) {
    windows.write("win.ini", kWinIni);
    FileObjectClass object;
    object.InitObject();
    object.SetFile("C:\\DOCS\\LETTER.WRI");
    object.SetAssoc("write.exe ^.wri");
    object.WriteWinAssoc();
    profile::flushAll();
    EXPECT_EQ(windows.read("win.ini"),
              "[Extensions]\n"
              "txt=notepad.exe ^.txt\n"
              "tex=texedit ^.tex\n"
              "WRI=write.exe ^.wri\n");

    // A second object whose path is a bare lower-case name finds the entry, so the lookup matches
    // "wri" against "WRI".
    FileObjectClass reader;
    reader.InitObject();
    reader.SetFile("other.wri");
    reader.ReadWinAssoc();
    EXPECT_STREQ(reader.assoc, "write.exe ^.wri");
}

TEST_F(WriteWinAssocTest, WritesNothingWithoutAKey) {
    windows.write("win.ini", kWinIni);
    // Neither path yields a key, so WriteWinAssoc must leave WIN.INI byte for byte as it was
    // written.
    for (const char* path : {"C:\\DOCS\\README", "C:\\DOCS\\README."}) {
        FileObjectClass object;
        object.InitObject();
        object.SetFile(path);
        object.SetAssoc("anything");
        object.WriteWinAssoc();
    }
    profile::flushAll();
    EXPECT_EQ(windows.read("win.ini"), kWinIni);
}

// One RunWinAssoc case: the entry set as assoc, the command line WinExec must receive, the program
// expected to start (null when none), its arguments, and assoc as RunWinAssoc leaves it.
struct RunCase {
    const char* name;
    const char* assoc;
    const char* cmdline;    // what WinExec was given
    const char* program;    // what started, or null
    std::vector<std::string> arguments;
    const char* assocAfter;
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

// The command line is the entry up to its first caret after any leading carets, then a blank, then
// the path. For example, "notepad.exe ^.txt" gives "notepad.exe " plus " C:\DOCS\A.TXT", hence two
// blanks, and assoc is cut at that caret with any leading carets kept. When nothing comes before a
// caret, the path alone is passed; it is not a program, so WinExec returns 2.
const RunCase kRunCases[] = {
    {"ProgramBeforeTheCaret", "notepad.exe ^.txt", "notepad.exe  C:\\DOCS\\A.TXT", "notepad.exe",
     {"C:\\DOCS\\A.TXT"}, "notepad.exe "},
    {"NoCaretIsTheWholeEntry", "notepad.exe /p", "notepad.exe /p C:\\DOCS\\A.TXT", "notepad.exe",
     {"/p", "C:\\DOCS\\A.TXT"}, "notepad.exe /p"},
    {"LeadingCaretsAreSkipped", "^^notepad.exe^x", "notepad.exe C:\\DOCS\\A.TXT", "notepad.exe",
     {"C:\\DOCS\\A.TXT"}, "^^notepad.exe"},
    {"EmptyEntryStartsTheFileItself", "", "C:\\DOCS\\A.TXT", nullptr, {}, ""},
    {"OnlyCaretsStartTheFileItself", "^^", "C:\\DOCS\\A.TXT", nullptr, {}, "^^"},
};

// No WithWindowsDirectory fixture here: each case makes its own directory and hands it to
// test_program::run.
class RunWinAssocTest : public ::testing::TestWithParam<RunCase> {};

TEST_P(RunWinAssocTest, StartsTheProgramWithTheFilesPath) {
    const RunCase& c = GetParam();
    TemporaryDirectory windows;
    FileObjectClass object;
    object.InitObject();
    object.SetFile("C:\\DOCS\\A.TXT");
    object.SetAssoc(c.assoc);
    // The script makes notepad.exe a startable program. The callback runs RunWinAssoc inside that
    // run, asking for SW_SHOWMAXIMIZED.
    auto outcome = test_program::run("program notepad.exe\nstart\n", windows.path(),
                                     [&](HWND) { object.RunWinAssoc(SW_SHOWMAXIMIZED); });

    // Exactly one winexec event must be journaled, whatever the entry.
    auto started = select(outcome.journal, {{"ev", "winexec"}});
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].text("cmdline"), c.cmdline);
    EXPECT_EQ(started[0].number("show"), SW_SHOWMAXIMIZED);
    EXPECT_STREQ(object.assoc, c.assocAfter);
    if (!c.program) {
        EXPECT_EQ(started[0].number("result"), 2);
        EXPECT_TRUE(outcome.launches.empty());
        return;
    }
    // A result above 32 counts as started. The launch must then carry the program, the split
    // arguments and the show command through.
    EXPECT_GT(started[0].number("result"), 32);
    ASSERT_EQ(outcome.launches.size(), 1u);
    EXPECT_EQ(outcome.launches[0].program, c.program);
    EXPECT_EQ(outcome.launches[0].arguments, c.arguments);
    EXPECT_EQ(outcome.launches[0].show, SW_SHOWMAXIMIZED);
}

INSTANTIATE_TEST_SUITE_P(Entries, RunWinAssocTest, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
