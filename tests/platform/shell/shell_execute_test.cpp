// The shell's open action in a headless session: which program starts, with what
// arguments, in which directory and how it is shown, and what ShellExecute answers.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/test_program.h"

using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

// Negative, so it can never equal a real failure result from the table such as 2 or 31.
constexpr int kStarted = -1;  // any result above 32

struct OpenCase {
    const char* name;
    const char* script;    // what exists before the program starts
    const char* winIni;
    const char* existing;  // a file made in the Windows directory, or ""
    const char* verb;
    const char* file;
    const char* params;
    const char* dir;  // "%W" is the Windows directory
    INT show;
    // Either kStarted or the exact failure result that ShellExecute must return.
    int result;
    // What started, if anything.
    const char* module;
    // Expected arguments; %W is expanded before they are compared.
    std::vector<std::string> arguments;
    const char* directory;
};

// Lets gtest print a failing case by its name instead of its bytes.
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

// Replaces each %W with the Windows directory path, so %W/work becomes that path followed by
// /work.
std::string expand(std::string text, const std::string& windows) {
    for (auto at = text.find("%W"); at != std::string::npos; at = text.find("%W", at))
        text.replace(at, 2, windows);
    return text;
}

// Associates .txt with notepad.exe. The caret stands for the document path without its extension,
// so ^.txt rebuilds the full document name.
const char kTxt[] = "[Extensions]\ntxt=notepad.exe ^.txt\n";

// Cases answering 2 have no file to run, or a document on a drive that is not mapped. Cases
// answering 31 have an extension with no association, or a verb other than open. Parameters are
// grouped as splitArguments groups them, and the document keeps its letter case from the disk. The
// verb may be null or in capitals, and a work directory that does not exist leaves the launch
// directory empty.
const OpenCase kCases[] = {
    {"ProgramWithQuotedParameters", "program notepad.exe", "", "", "open", "notepad.exe",
     R"(/a "b c"  d "" e"f g"h)", "", SW_SHOWNORMAL, kStarted, "NOTEPAD.EXE",
     {"/a", "b c", "d", "", "ef gh"}, ""},
    {"ProgramNamedWithoutExe", "program notepad", "", "", "open", "NOTEPAD.EXE", "", "",
     SW_SHOWNORMAL, kStarted, "NOTEPAD.EXE", {}, ""},
    {"ProgramByItsDosPath", "program NOTEPAD.EXE", "", "", "open", "C:\\WINDOWS\\Notepad.exe",
     "x.txt", "", SW_SHOWNORMAL, kStarted, "NOTEPAD.EXE", {"x.txt"}, ""},
    {"LinuxProgramWithoutExtension", "program gedit", "", "", "open", "gedit", "", "",
     SW_SHOWNORMAL, kStarted, "GEDIT.EXE", {}, ""},
    {"MissingProgram", "program notepad.exe", "", "", "open", "nosuch.exe", "", "", SW_SHOWNORMAL,
     2, nullptr, {}, ""},
    {"EmptyFileName", "program notepad.exe", "", "", "open", "", "", "", SW_SHOWNORMAL, 2,
     nullptr, {}, ""},
    {"ShownAsAsked", "program clock.exe", "", "", "open", "clock.exe", "", "", SW_SHOWMINIMIZED,
     kStarted, "CLOCK.EXE", {}, ""},
    {"WorkDirectory", "program notepad.exe", "", "", "open", "notepad.exe", "", "%W/work",
     SW_SHOWNORMAL, kStarted, "NOTEPAD.EXE", {}, "%W/work"},
    {"MissingWorkDirectoryKeepsOurs", "program notepad.exe", "", "", "open", "notepad.exe", "",
     "C:\\NOWHERE", SW_SHOWNORMAL, kStarted, "NOTEPAD.EXE", {}, ""},
    {"DocumentAsSpelledOnDisk", "program notepad.exe", kTxt, "Readme.TXT", "open", "README.TXT",
     "", "", SW_SHOWMAXIMIZED, kStarted, "NOTEPAD.EXE", {"%W/Readme.TXT"}, ""},
    {"CaretIsTheNameWithoutExtension", "program write.exe",
     "[Extensions]\nwri=write.exe /p ^.bak\n", "", "open", "letter.wri", "", "%W/work",
     SW_SHOWNORMAL, kStarted, "WRITE.EXE", {"/p", "%W/letter.bak"}, "%W/work"},
    {"NoCaretAddsTheDocumentLast", "program gedit", "[Extensions]\ntxt=gedit --new\n", "", "open",
     "notes.txt", "", "", SW_SHOWNORMAL, kStarted, "GEDIT.EXE", {"--new", "%W/notes.txt"}, ""},
    {"DocumentIgnoresParameters", "program notepad.exe", kTxt, "", "open", "notes.txt", "-x", "",
     SW_SHOWNORMAL, kStarted, "NOTEPAD.EXE", {"%W/notes.txt"}, ""},
    {"DocumentWithoutAssociation", "program notepad.exe", kTxt, "", "open", "photo.png", "", "",
     SW_SHOWNORMAL, 31, nullptr, {}, ""},
    {"AssociatedProgramMissing", "", kTxt, "", "open", "notes.txt", "", "", SW_SHOWNORMAL, 2,
     nullptr, {}, ""},
    {"DocumentOnAnUnmappedDrive", "program notepad.exe", kTxt, "", "open", "C:\\DOCS\\A.TXT", "",
     "", SW_SHOWNORMAL, 2, nullptr, {}, ""},
    {"NoVerbOpens", "program notepad.exe", "", "", nullptr, "notepad.exe", "", "", SW_SHOWNORMAL,
     kStarted, "NOTEPAD.EXE", {}, ""},
    {"VerbInCapitals", "program notepad.exe", "", "", "OPEN", "notepad.exe", "", "",
     SW_SHOWNORMAL, kStarted, "NOTEPAD.EXE", {}, ""},
    {"OtherVerb", "program notepad.exe", kTxt, "", "print", "notes.txt", "", "", SW_SHOWNORMAL,
     31, nullptr, {}, ""},
};

class ShellExecuteTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(ShellExecuteTest, StartsWhatTheFileNames) {
    const OpenCase& c = GetParam();
    TemporaryDirectory windows;
    const std::string& w = windows.path();
    // win.ini is written every time, empty when the case gives no associations.
    windows.write("win.ini", c.winIni);
    if (*c.existing) windows.write(c.existing, "text");
    // The work directory always exists, so C:\NOWHERE is the only missing directory.
    std::filesystem::create_directory(windows.file("work"));
    const std::string dir = expand(c.dir, w);

    int result = 0;
    HWND owner = 0;
    // The script registers the programs that exist before start. ShellExecute runs from the
    // callback so that the new window can be passed as owner.
    auto outcome = test_program::run(std::string(c.script) + "\nstart\n", w, [&](HWND window) {
        owner = window;
        result = ShellExecute(window, c.verb, c.file, c.params, dir.c_str(), c.show);
    });

    // Success is any value above 32, so only failures are compared exactly.
    if (c.result == kStarted)
        EXPECT_GT(result, 32);
    else
        EXPECT_EQ(result, c.result);
    // Exactly one shell entry records the call as it was made, with a null verb journaled as empty
    // text.
    auto shell = select(outcome.journal, {{"ev", "shell"}});
    ASSERT_EQ(shell.size(), 1u);
    EXPECT_TRUE(shell[0].matches({{"owner", owner},
                                  {"verb", c.verb ? c.verb : ""},
                                  {"file", c.file},
                                  {"params", c.params},
                                  {"dir", dir},
                                  {"show", c.show},
                                  {"result", result}}));

    auto tasks = select(outcome.journal, {{"ev", "task"}, {"op", "start"}});
    // A failed open must neither launch anything nor journal a task start.
    if (!c.module) {
        EXPECT_TRUE(outcome.launches.empty());
        EXPECT_TRUE(tasks.empty());
        return;
    }
    ASSERT_EQ(outcome.launches.size(), 1u);
    const auto& launch = outcome.launches[0];
    std::vector<std::string> arguments;
    for (const auto& argument : c.arguments) arguments.push_back(expand(argument, w));
    EXPECT_EQ(launch.arguments, arguments);
    EXPECT_EQ(launch.directory, expand(c.directory, w));
    // The show command reaches the launch unchanged, SW_SHOWMINIMIZED and SW_SHOWMAXIMIZED
    // included.
    EXPECT_EQ(launch.show, c.show);
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].text("module"), c.module);
    // The journaled task number ties the task back to this launch.
    EXPECT_EQ(tasks[0].number("task"), launch.task);
    // The started program's one window is shown the way the caller asked.
    auto created = select(outcome.journal, {{"ev", "window"}, {"op", "create"}, {"text", c.module}});
    ASSERT_EQ(created.size(), 1u);
    auto shown = select(outcome.journal,
                        {{"ev", "window"}, {"op", "show"}, {"hwnd", created[0].number("hwnd")}});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].number("cmd"), c.show);
}

// Each instance is named by its case, for example
// Open/ShellExecuteTest.StartsWhatTheFileNames/MissingProgram.
INSTANTIATE_TEST_SUITE_P(Open, ShellExecuteTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShellExecute, ProgramsStartedFromTheSameListStartInOrder) {
    TemporaryDirectory windows;
    windows.write("win.ini", kTxt);
    // Two programs are registered in the script. clock is opened first, then a.txt through the
    // .txt association to notepad.exe.
    auto outcome = test_program::run("program notepad.exe\nprogram clock\nstart\n", windows.path(),
                                     [](HWND window) {
                                         ShellExecute(window, "open", "clock", nullptr, nullptr,
                                                      SW_SHOWMINIMIZED);
                                         ShellExecute(window, "open", "a.txt", nullptr, nullptr,
                                                      SW_SHOWNORMAL);
                                     });
    ASSERT_EQ(outcome.launches.size(), 2u);
    // Launches record the program as the script registered it, not as a module name, and in the
    // order ShellExecute was called.
    EXPECT_EQ(outcome.launches[0].program, "clock");
    EXPECT_EQ(outcome.launches[1].program, "notepad.exe");
    // The caret in kTxt turns a.txt into its full path in the Windows directory, which is the only
    // argument.
    EXPECT_EQ(outcome.launches[1].arguments, std::vector<std::string>{windows.file("a.txt")});
    // Null parameters and directory are journaled as empty text.
    auto shell = select(outcome.journal, {{"ev", "shell"}, {"params", ""}, {"dir", ""}});
    EXPECT_EQ(shell.size(), 2u);
}

}  // namespace
