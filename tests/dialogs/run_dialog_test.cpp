// The Run dialog, opened with the icon's system menu: a command line split at
// its first space and started through the shell in the chosen show state.
#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

using testing_support::runSession;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

// One row of the table. `starts` says whether a shell event is expected, and `file`, `params` and
// `show` are what it must carry. The rows pair show 1 with no box touched or box 71, 2 with box
// 70, 3 with 72 and 7 with 73.
struct RunCase {
    const char* name;
    const char* typing;  // script lines that fill in the dialog before OK or Cancel
    const char* button;  // "1" OK, "2" Cancel
    bool starts;
    const char* file;
    const char* params;
    int show;
};

// Makes gtest print only the case name in messages, not the struct's raw bytes.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class RunDialog : public testing::TestWithParam<RunCase> {};

}  // namespace

TEST_P(RunDialog, StartsTheCommandLine) {
    const RunCase& c = GetParam();
    // The fixed prefix starts the session and sends system-menu command 13, which the open check
    // below shows to be Run. The case's typing and a click on its button follow, and every case
    // ends with the dialog's own end event.
    auto result = runSession(std::string("program notepad\ntask PROGMAN.EXE\nstart\nsys 13\n") +
                             c.typing + "dlg-click " + c.button + "\n");
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    auto opened = select(result.journal, {{"ev", "dialog"}, {"op", "open"}});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].matches({{"name", "Run"}, {"caption", "Run"}}));
    auto shell = select(result.journal, {{"ev", "shell"}});
    // Only OK with something in the field reaches the shell. The rows EmptyField and Cancelled
    // expect no shell event.
    ASSERT_EQ(shell.size(), c.starts ? 1u : 0u);
    if (c.starts) {
        EXPECT_TRUE(shell[0].matches({{"verb", "open"}, {"file", c.file}, {"params", c.params},
                                      {"dir", ""}, {"show", c.show}}));
        // The dialog's window is found by the standard dialog class `#32770`. The shell call must
        // be owned by that window's handle.
        auto dialog = select(result.journal, {{"ev", "window"}, {"op", "create"}, {"class", "#32770"}});
        EXPECT_EQ(shell[0].number("owner"), dialog.at(0).number("hwnd"));
    }
    auto ended = select(result.journal, {{"ev", "dialog"}, {"op", "end"}});
    ASSERT_EQ(ended.size(), 1u);
    // The end result is 1 in every row, including Cancelled and EmptyField, so it does not tell OK
    // from Cancel.
    EXPECT_EQ(ended[0].number("result"), 1);
}

// Spaces decide the split. In "notepad  a b" only the first space splits, so the params keep the
// leading space of " a b". In " notepad", typed after a space, the file is empty and "notepad" is
// the params. NormalAgain checks 72 and then 71 and still gets show 1, so the last box checked
// wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunDialog,
    testing::Values(
        RunCase{"ProgramAndParameters", "dlg-text 61 notepad c:\\autoexec.bat\n", "1", true,
                "notepad", "c:\\autoexec.bat", 1},
        RunCase{"OnlyTheFirstSpaceSplits", "dlg-text 61 notepad  a b\n", "1", true, "notepad",
                " a b", 1},
        RunCase{"ALeadingSpaceLeavesNoProgram", "dlg-click 61\nkey SPACE\ntype notepad\n", "1",
                true, "", "notepad", 1},
        RunCase{"AProgramAlone", "dlg-text 61 notepad\n", "1", true, "notepad", "", 1},
        RunCase{"EmptyField", "", "1", false, "", "", 0},
        RunCase{"Cancelled", "dlg-text 61 notepad\n", "2", false, "", "", 0},
        RunCase{"Minimized", "dlg-text 61 notepad\ndlg-check 70 1\n", "1", true, "notepad", "", 2},
        RunCase{"Maximized", "dlg-text 61 notepad\ndlg-check 72 1\n", "1", true, "notepad", "", 3},
        RunCase{"MinimizedWithoutFocus", "dlg-text 61 notepad\ndlg-check 73 1\n", "1", true,
                "notepad", "", 7},
        RunCase{"NormalAgain", "dlg-text 61 notepad\ndlg-check 72 1\ndlg-check 71 1\n", "1", true,
                "notepad", "", 1}),
    [](const testing::TestParamInfo<RunCase>& info) { return info.param.name; });

// Each opening starts afresh: "Run Normal" checked and the field empty.
TEST(RunDialog, OpensWithRunNormalCheckedAndAnEmptyField) {
    auto result = runSession("start\nsys 13\ndlg-text 61 xclock\ndlg-check 72 1\ndlg-click 2\n"
                             "sys 13\ndlg-dump\n");
    auto states = select(result.journal, {{"ev", "dialog-state"}});
    ASSERT_EQ(states.size(), 1u);
    // The reopened dialog shows neither the "xclock" typed nor box 72 checked before the Cancel.
    EXPECT_EQ(testing_support::dialogText(states[0], 61), "");
    for (int id : {70, 71, 72, 73})
        EXPECT_EQ(testing_support::dialogChecked(states[0], id),
                  id == 71 ? 1 : 0)
            << id;
}

// Browse fills the field from the Open dialog, and OK starts what was chosen.
TEST(RunDialog, BrowseFillsTheFieldWithTheChosenFile) {
    TemporaryDirectory windows;
    // drive.C points drive C at the temporary directory, so c:\tool.exe names the empty file
    // written next.
    windows.write("system.ini", "[tivor]\ndrive.C=" + windows.path() + "\n");
    windows.write("tool.exe", "");
    // 42 is Browse and 1152 the Open dialog's name field. The first click on 1 is the Open
    // dialog's OK, taken before the dump; the second is Run's OK.
    auto result = runSession("program tool.exe\ntask PROGMAN.EXE\nstart\nsys 13\ndlg-click 42\n"
                             "dlg-text 1152 c:\\tool.exe\ndlg-click 1\ndlg-dump\ndlg-click 1\n",
                             windows.path());
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    auto states = select(result.journal, {{"ev", "dialog-state"}});
    ASSERT_EQ(states.size(), 1u);
    // The whole path, so that OK finds the program wherever Tivor runs.
    std::string field = testing_support::dialogText(states[0], 61);
    EXPECT_EQ(field, "C:\\TOOL.EXE");
    auto shell = select(result.journal, {{"ev", "shell"}});
    ASSERT_EQ(shell.size(), 1u);
    EXPECT_EQ(shell[0].text("file"), field);
    // A shell result above 32 is the usual success value.
    EXPECT_GT(shell[0].number("result"), 32);
}

// Cancelling the Open dialog leaves the field as it was.
TEST(RunDialog, BrowseCancelledLeavesTheField) {
    // The dump comes after the Open dialog's Cancel, while Run is still open.
    auto result = runSession("start\nsys 13\ndlg-text 61 notepad x\ndlg-click 42\ndlg-click 2\n"
                             "dlg-dump\n");
    auto states = select(result.journal, {{"ev", "dialog-state"}});
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(testing_support::dialogText(states[0], 61), "notepad x");
}
