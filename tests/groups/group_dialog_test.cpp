// The Group dialog, opened by "@Group FILE": a group's items listed one line
// per slot, and Run to start the one picked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "groups/group_file_builder.h"
#include "support/session.h"

using testing_support::dialogLines;
using testing_support::GroupFileBuilder;
using testing_support::runSession;
using testing_support::select;
using testing_support::SessionResult;
using testing_support::TemporaryDirectory;

namespace {

// Slots 0 and 2 filled, slot 1 empty.
std::string accessories() {
    // Three slots with the middle one empty, so the list shows an empty line between Clock and
    // Notepad.
    return GroupFileBuilder()
        .name("Accessories")
        .item({.name = "Clock", .command = "CLOCK.EXE"})
        .emptySlot()
        .item({.name = "Notepad", .command = "NOTEPAD.EXE"})
        .build();
}

// Writes a tivor.ini whose single title "Group" is tied to the given Execute1 text, and writes the
// group file when a name is given. It then runs a session that declares clock.exe, notepad.exe and
// a PROGMAN.EXE task, chooses Group, dumps the dialog and performs the caller's steps.
SessionResult openGroup(const std::string& execute, const std::string& file,
                        const std::string& content, const std::string& then) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", "[Process]\nMaxIndex=1\n[Titles]\nTitle1=1,Group\n"
                               "[Actions]\nExecute1=" + execute + "\n");
    if (!file.empty()) windows.write(file, content);
    return runSession("program clock.exe\nprogram notepad.exe\ntask PROGMAN.EXE\nstart\n"
                      "sys 33\nchoose Group\ndlg-dump\n" + then,
                      windows.path());
}

}  // namespace

TEST(GroupDialog, ListsEverySlotAndRunsTheItemOfThePickedLine) {
    // dlg-select 66 2 picks the third line, Notepad, and clicking control 1 runs it.
    auto result = openGroup("@Group main.grp", "main.grp", accessories(),
                            "dlg-select 66 2\ndlg-click 1\n");
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    auto states = select(result.journal, {{"ev", "dialog-state"}});
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(states[0].text("name"), "Group");
    EXPECT_EQ(dialogLines(states[0], 66), (std::vector<std::string>{"Clock", "", "Notepad"}));
    // The list starts with its first line selected, and control 67 holds the group's name.
    EXPECT_EQ(testing_support::dialogSelection(states[0], 66), 0);
    EXPECT_EQ(testing_support::dialogText(states[0], 67), "Accessories");

    auto shell = select(result.journal, {{"ev", "shell"}});
    ASSERT_EQ(shell.size(), 1u);
    EXPECT_EQ(shell[0].text("file"), "NOTEPAD.EXE");
    // The dialog is the owner of the program started from it.
    auto dialog = select(result.journal, {{"ev", "window"}, {"op", "create"}, {"class", "#32770"}});
    ASSERT_EQ(dialog.size(), 1u);
    EXPECT_EQ(shell[0].number("owner"), dialog[0].number("hwnd"));
    // The dialog ends once, with result 1.
    EXPECT_EQ(select(result.journal, {{"ev", "dialog"}, {"op", "end"}, {"result", 1}}).size(), 1u);
}

namespace {

// A case that starts nothing: the group file to write, or none; the dialog steps; and the expected
// list lines and folder text.
struct NothingToRun {
    const char* name;
    const char* file;  // written to the Windows directory, or "" for none
    std::string content;
    const char* then;
    std::vector<std::string> lines;
    const char* folder;
};

void PrintTo(const NothingToRun& c, std::ostream* os) { *os << c.name; }

class GroupDialogRunsNothing : public testing::TestWithParam<NothingToRun> {};

}  // namespace

TEST_P(GroupDialogRunsNothing, WhenThereIsNothingToRun) {
    const NothingToRun& c = GetParam();
    auto result = openGroup("@Group the.grp", c.file, c.content, c.then);
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    auto states = select(result.journal, {{"ev", "dialog-state"}});
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(dialogLines(states[0], 66), c.lines);
    EXPECT_EQ(testing_support::dialogText(states[0], 67), c.folder);
    // No case may start a program, and each expects the dialog to end once with result 1.
    EXPECT_TRUE(select(result.journal, {{"ev", "shell"}}).empty());
    EXPECT_EQ(select(result.journal, {{"ev", "dialog"}, {"op", "end"}, {"result", 1}}).size(), 1u);
}

// Without a usable file the list is empty and control 67 reads "Folder Name". A group without
// items shows only its name. Picking the empty slot, or clicking control 2, starts nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, GroupDialogRunsNothing,
    testing::Values(
        NothingToRun{"MissingFile", "", "", "dlg-click 1\n", {}, "Folder Name"},
        NothingToRun{"EmptyFile", "the.grp", "", "dlg-click 1\n", {}, "Folder Name"},
        NothingToRun{"GroupWithoutItems", "the.grp", GroupFileBuilder().name("Games").build(),
                     "dlg-click 1\n", {}, "Games"},
        NothingToRun{"EmptySlotPicked", "the.grp", accessories(), "dlg-select 66 1\ndlg-click 1\n",
                     {"Clock", "", "Notepad"}, "Accessories"},
        NothingToRun{"Cancelled", "the.grp", accessories(), "dlg-click 2\n",
                     {"Clock", "", "Notepad"}, "Accessories"}),
    [](const testing::TestParamInfo<NothingToRun>& info) { return info.param.name; });
