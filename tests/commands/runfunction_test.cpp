// Built-in functions reached from desktop-menu lines.
#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

using testing_support::indexOf;
using testing_support::runSession;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

// One case of FunctionLine: the Execute line to choose, the script lines run before start, the
// watched event it must cause with its count, the dialog template it must open, and any extra
// message boxes. count is read only when event is non-null, and boxes is added to the messagebox
// count whatever the event is.
struct FunctionCase {
    const char* name;
    const char* execute;
    const char* before;  // script lines before the menu is used
    const char* event;   // the journal event it must cause, or null for none of these
    size_t count;
    const char* dialog;  // the template of the dialog it must open, or null for none
    size_t boxes = 0;    // message boxes besides the event's
};

void PrintTo(const FunctionCase& c, std::ostream* os) { *os << c.name; }

class FunctionLine : public testing::TestWithParam<FunctionCase> {};

// Every watched event is counted in every case, and any event the case does not name must not
// appear at all. So each case also proves that the line caused none of the other actions.
const char* const kWatched[] = {"screensaver", "exitwindows", "winhelp", "shell", "messagebox"};

testing_support::SessionResult chooseLine(const std::string& execute, const std::string& before,
                                          const std::string& after = "") {
    TemporaryDirectory windows;
    windows.write("tivor.ini", std::string("[Process]\nMaxIndex=1\n[Titles]\nTitle1=1,Item\n"
                                           "[Actions]\nExecute1=") + execute + "\n");
    windows.write("win.ini", "[windows]\nload=a.exe\nrun=b.exe\n");
    return runSession("task PROGMAN.EXE\n" + before + "start\nsys 33\nchoose Item\nwait 100\n" + after,
                      windows.path());
}

}  // namespace

TEST_P(FunctionLine, IsCarriedOut) {
    const FunctionCase& c = GetParam();
    auto result = chooseLine(c.execute, c.before);
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    // HelpWithAMissingFile traced: winhelp expects 1 from count, messagebox expects 0 + 1 from
    // boxes, and the other three expect 0. ExitCancelled expects messagebox 1 and exitwindows 0.
    for (const char* event : kWatched) {
        size_t expected = c.event && std::string(event) == c.event ? c.count : 0;
        if (std::string(event) == "messagebox") expected += c.boxes;
        EXPECT_EQ(select(result.journal, {{"ev", event}}).size(), expected) << event;
    }
    auto dialogs = select(result.journal, {{"ev", "dialog"}, {"op", "open"}});
    // ASSERT rather than EXPECT, so that dialogs[0] below is only read when exactly one dialog
    // opened.
    ASSERT_EQ(dialogs.size(), c.dialog ? 1u : 0u);
    if (c.dialog) {
        EXPECT_EQ(dialogs[0].text("name"), c.dialog);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FunctionLine,
    testing::Values(
        FunctionCase{"SaveScreen", "@SaveScreen", "", "screensaver", 1, nullptr},
        FunctionCase{"SaveScreenAnyCase", "@sAVEsCREEN", "", "screensaver", 1, nullptr},
        FunctionCase{"LettersInAnotherOrder", "@screenSave", "", nullptr, 0, nullptr},
        FunctionCase{"TrailingText", "@SaveScreenx", "", nullptr, 0, nullptr},
        FunctionCase{"QuietExit", "@ExitWindowsQuiet", "", "exitwindows", 1, nullptr},
        FunctionCase{"ExitCancelled", "@ExitWindows", "answer CANCEL\n", "messagebox", 1, nullptr},
        FunctionCase{"RebootCancelled", "@Reboot", "answer CANCEL\n", "messagebox", 1, nullptr},
        FunctionCase{"RestartCancelled", "@RestartWindows", "answer CANCEL\n", "messagebox", 1,
                     nullptr},
        FunctionCase{"HelpWithoutFile", "@Help", "", "winhelp", 1, nullptr},
        FunctionCase{"HelpWithAMissingFile", "@Help nohelp.hlp", "answer OK\n", "winhelp", 1, nullptr, 1},
        FunctionCase{"InitWindows", "@InitWindows", "", "shell", 2, nullptr},
        // A leading blank survives in the file only inside quotes.  No such
        // program exists: the user is told.
        FunctionCase{"NotAFunction", "\" @SaveScreen\"", "", "shell", 1, nullptr, 1},
        FunctionCase{"About", "@About", "", nullptr, 0, "AboutTivor"},
        FunctionCase{"AboutWithTrailingLetter", "@Aboutx", "", nullptr, 0, nullptr},
        FunctionCase{"RunIt", "@runit", "", nullptr, 0, "Run"},
        FunctionCase{"Setup", "@SETUP", "", nullptr, 0, "Setup"},
        FunctionCase{"MenuEditor", "@MenuEditor", "", nullptr, 0, "MenuEditor"},
        FunctionCase{"SystemSetup", "@systemsetup", "", nullptr, 0, "SystemSetup"},
        FunctionCase{"GroupWithAFile", "@Group main.grp", "", nullptr, 0, "Group"},
        FunctionCase{"GroupWithoutAFile", "@Group", "", nullptr, 0, nullptr}),
    [](const testing::TestParamInfo<FunctionCase>& info) { return info.param.name; });

// The blanks between "@Help" and the path are not part of the file name passed to help. No "task"
// line comes first, so the desktop holds no other program.
TEST(RunFunction, HelpTakesItsFileFromTheParameters) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", "[Process]\nMaxIndex=1\n[Titles]\nTitle1=1,Item\n"
                               "[Actions]\nExecute1=@Help   c:\\help\\app.hlp\n");
    auto result = runSession("start\nsys 33\nchoose Item\n", windows.path());
    auto help = select(result.journal, {{"ev", "winhelp"}});
    ASSERT_EQ(help.size(), 1u);
    EXPECT_TRUE(help[0].matches({{"file", "c:\\help\\app.hlp"}, {"cmd", 3}, {"data", 0}}));
}

// The icon window is active once the menu has opened, so "@Close" closes Tivor.
TEST(RunFunction, CloseClosesTheActiveWindow) {
    // The NOTEPAD task comes after the menu is used. The exit must come before it, which shows
    // Tivor left because of "@Close" and not at the end of the session.
    auto result = chooseLine("@Close", "", "task NOTEPAD.EXE\n");
    int destroyed = indexOf(result.journal, {{"ev", "window"}, {"op", "destroy"}});
    int exited = indexOf(result.journal, {{"ev", "exit"}});
    int later = indexOf(result.journal, {{"ev", "task"}, {"module", "NOTEPAD.EXE"}});
    ASSERT_GE(destroyed, 0);
    ASSERT_GE(exited, 0);
    EXPECT_LT(exited, later);
}

// The About box closes on its OK button, and like every dialog of Tivor's ends with 1.
TEST(RunFunction, AboutClosesOnOkWithOne) {
    // "dlg-click 1" presses the OK button. The dialog must end with result 1 before the next task
    // starts.
    auto result = chooseLine("@About", "", "dlg-click 1\ntask NOTEPAD.EXE\n");
    int ended = indexOf(result.journal, {{"ev", "dialog"}, {"op", "end"}, {"name", "AboutTivor"},
                                         {"result", 1}});
    int later = indexOf(result.journal, {{"ev", "task"}, {"module", "NOTEPAD.EXE"}});
    ASSERT_GE(ended, 0);
    EXPECT_LT(ended, later);
}
