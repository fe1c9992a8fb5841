// WinExec in a headless session: the command line's first word is the program,
// the other words its arguments, and nothing goes through a command shell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/test_program.h"

using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

// One row per command line: what WinExec is given, whether a program should start, and, when one
// does, the program name and argument list the recorded launch must carry.
struct ExecCase {
    const char* name;
    const char* commandLine;
    bool starts;
    const char* program;
    std::vector<std::string> arguments;
};

// Lets gtest print a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const ExecCase& c, std::ostream* os) { *os << c.name; }

// Rows with starts false expect WinExec to return 2 and no launch; an empty line, a line of spaces
// and a quoted empty first word all count as having no program.
const ExecCase kCases[] = {
    {"ProgramAndDocument", "notepad.exe C:\\DOCS\\A.TXT", true, "notepad.exe", {"C:\\DOCS\\A.TXT"}},
    {"ProgramAlone", "NOTEPAD", true, "NOTEPAD", {}},
    {"QuotesGroupAndRunsOfSpacesSeparate", "  gedit  \"a b\"   c", true, "gedit", {"a b", "c"}},
    {"ShellCharactersAreOrdinary", "gedit a;b|c $(x) >out", true, "gedit",
     {"a;b|c", "$(x)", ">out"}},
    {"MissingProgram", "nosuch.exe a", false, nullptr, {}},
    {"EmptyCommandLine", "", false, nullptr, {}},
    {"OnlySpaces", "   ", false, nullptr, {}},
    {"EmptyQuotedProgram", "\"\" a", false, nullptr, {}},
};

class WinExecTest : public ::testing::TestWithParam<ExecCase> {};

TEST_P(WinExecTest, StartsTheFirstWordWithTheRest) {
    const ExecCase& c = GetParam();
    TemporaryDirectory windows;
    UINT result = 0;
    // The script's program lines name notepad.exe and gedit; the MissingProgram row expects
    // nosuch.exe, which is not named, to start nothing.
    auto outcome = test_program::run("program notepad.exe\nprogram gedit\nstart\n", windows.path(),
                                     [&](HWND) { result = WinExec(c.commandLine, SW_SHOWMINIMIZED); });

    // Every call, failing ones included, leaves exactly one winexec journal entry holding the
    // command line, the show flag and the very value WinExec returned.
    auto events = select(outcome.journal, {{"ev", "winexec"}});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].matches(
        {{"cmdline", c.commandLine}, {"show", SW_SHOWMINIMIZED}, {"result", result}}));
    // No shell entry: WinExec splits the line itself, which is why ";", "|", "$(x)" and ">out"
    // reach the program as plain argument text.
    EXPECT_TRUE(select(outcome.journal, {{"ev", "shell"}}).empty());
    if (!c.starts) {
        EXPECT_EQ(result, 2u);
        EXPECT_TRUE(outcome.launches.empty());
        return;
    }
    // A successful start returns a value above 31; 2 is reserved for the failures checked above.
    EXPECT_GT(result, 31u);
    ASSERT_EQ(outcome.launches.size(), 1u);
    EXPECT_EQ(outcome.launches[0].program, c.program);
    EXPECT_EQ(outcome.launches[0].arguments, c.arguments);
    EXPECT_EQ(outcome.launches[0].show, SW_SHOWMINIMIZED);
    // An empty directory means the launch asks for no particular working directory.
    EXPECT_EQ(outcome.launches[0].directory, "");
}

INSTANTIATE_TEST_SUITE_P(CommandLines, WinExecTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Called outside test_program::run there is no session, so even a name that starts inside one
// returns 2.
TEST(WinExec, WithoutASessionNothingStarts) {
    EXPECT_EQ(WinExec("notepad.exe", SW_SHOWNORMAL), 2u);
}

}  // namespace
