// Built-in functions reached from desktop-menu lines.
#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

using testing_support::runSession;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

struct FunctionCase {
    const char* name;
    const char* execute;
    const char* before;  // script lines before the menu is used
    const char* event;   // the journal event it must cause, or null for none of these
    size_t count;
};

void PrintTo(const FunctionCase& c, std::ostream* os) { *os << c.name; }

class FunctionLine : public testing::TestWithParam<FunctionCase> {};

const char* const kWatched[] = {"screensaver", "exitwindows", "winhelp", "shell", "messagebox"};

}  // namespace

TEST_P(FunctionLine, IsCarriedOut) {
    const FunctionCase& c = GetParam();
    TemporaryDirectory windows;
    windows.write("tivor.ini", std::string("[Process]\nMaxIndex=1\n[Titles]\nTitle1=1,Item\n"
                                           "[Actions]\nExecute1=") + c.execute + "\n");
    windows.write("win.ini", "[windows]\nload=a.exe\nrun=b.exe\n");
    auto result = runSession(std::string("task PROGMAN.EXE\n") + c.before +
                                 "start\nsys 33\nchoose Item\nwait 100\n",
                             windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    for (const char* event : kWatched) {
        size_t expected = c.event && std::string(event) == c.event ? c.count : 0;
        EXPECT_EQ(select(result.journal, {{"ev", event}}).size(), expected) << event;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FunctionLine,
    testing::Values(
        FunctionCase{"SaveScreen", "@SaveScreen", "", "screensaver", 1},
        FunctionCase{"SaveScreenAnyCase", "@sAVEsCREEN", "", "screensaver", 1},
        FunctionCase{"LettersInAnotherOrder", "@screenSave", "", nullptr, 0},
        FunctionCase{"TrailingText", "@SaveScreenx", "", nullptr, 0},
        FunctionCase{"QuietExit", "@ExitWindowsQuiet", "", "exitwindows", 1},
        FunctionCase{"ExitCancelled", "@ExitWindows", "answer CANCEL\n", "messagebox", 1},
        FunctionCase{"HelpWithoutFile", "@Help", "", "winhelp", 1},
        FunctionCase{"InitWindows", "@InitWindows", "", "shell", 2},
        // A leading blank survives in the file only inside quotes.
        FunctionCase{"NotAFunction", "\" @SaveScreen\"", "", "shell", 1}),
    [](const testing::TestParamInfo<FunctionCase>& info) { return info.param.name; });

TEST(RunFunction, HelpTakesItsFileFromTheParameters) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", "[Process]\nMaxIndex=1\n[Titles]\nTitle1=1,Item\n"
                               "[Actions]\nExecute1=@Help   c:\\help\\app.hlp\n");
    auto result = runSession("start\nsys 33\nchoose Item\n", windows.path());
    auto help = select(result.journal, {{"ev", "winhelp"}});
    ASSERT_EQ(help.size(), 1u);
    EXPECT_TRUE(help[0].matches({{"file", "c:\\help\\app.hlp"}, {"cmd", 3}, {"data", 0}}));
}
