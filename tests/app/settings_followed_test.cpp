// tivor.ini changed by another program while Tivor runs: applied at once, as
// Setup's OK applies it, but never under an open menu or dialog of ours, and
// never for Tivor's own writes.
#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

using testing_support::runSession;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

// The icon held at 300,300 above the programs it starts; a right click opens
// a menu of one line.
const std::string kMenu = "[icon]\nstayput=1\nstayontop=1\nx=300\ny=300\n[menu]\nrightButton=1\n"
                          "[Process]\nMaxIndex=1\n[Titles]\nTitle1=1,Editor\n"
                          "[Actions]\nExecute1=edit.exe\n";

testing_support::SessionResult session(const std::string& script) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", kMenu);
    return runSession("program edit.exe\nstart\n" + script, windows.path());
}

// The periods the icon window's timer was started with: one for each reload.
std::vector<int64_t> timerPeriods(const testing_support::SessionResult& result) {
    std::vector<int64_t> periods;
    for (const auto& event : select(result.journal, {{"ev", "timer"}, {"op", "set"}}))
        periods.push_back(event.number("ms"));
    return periods;
}

// The first items' texts of each menu that opened.
std::vector<std::string> firstItems(const testing_support::SessionResult& result) {
    std::vector<std::string> texts;
    for (const auto& event : select(result.journal, {{"ev", "menu"}})) {
        auto items = event.menuItems();
        texts.push_back(items.empty() ? "" : items.back().text);
    }
    return texts;
}

}  // namespace

TEST(SettingsFollowed, AnotherProgramsChangeIsAppliedAtOnce) {
    auto result = session("ini-edit tivor.ini menu TimerCycle 100\n"
                          "ini-edit tivor.ini Process MaxIndex 2\n"
                          "ini-edit tivor.ini Titles Title2 2,Mail\n"
                          "ini-edit tivor.ini Actions Execute2 mail\n"
                          "click RBUTTON 310 310\ndismiss\n");
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    // Started, then once for each change.
    EXPECT_EQ(timerPeriods(result), (std::vector<int64_t>{650, 100, 100, 100, 100}));
    EXPECT_EQ(firstItems(result), (std::vector<std::string>{"Mail"}));
}

TEST(SettingsFollowed, TivorsOwnWritesCauseNoReload) {
    // Setup's OK writes tivor.ini and reloads once, as it always has.
    auto result = session("sys 26\ndlg-text 60 200\ndlg-click 1\nwait 1000\n");
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(timerPeriods(result), (std::vector<int64_t>{650, 200}));
}

TEST(SettingsFollowed, UnderAnOpenDialogTheReloadWaitsUntilItCloses) {
    auto result = session("sys 25\nini-edit tivor.ini menu TimerCycle 100\nwait 1000\ndlg-dump\ndlg-click 1\n");
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    auto journal = result.journal;
    int stillOpen = testing_support::indexOf(journal, {{"ev", "dialog-state"}});
    int reloaded = testing_support::indexOf(journal, {{"ev", "timer"}, {"op", "set"}, {"ms", 100}});
    ASSERT_GE(stillOpen, 0);
    EXPECT_GT(reloaded, stillOpen);
    EXPECT_EQ(timerPeriods(result), (std::vector<int64_t>{650, 100}));
}

TEST(SettingsFollowed, UnderTheOpenMenuTheReloadWaitsUntilItCloses) {
    auto result = session("click RBUTTON 310 310\n"
                          "ini-edit tivor.ini Titles Title1 1,Changed\n"
                          "wait 1000\nchoose Editor\n"
                          "click RBUTTON 310 310\ndismiss\n");
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(firstItems(result), (std::vector<std::string>{"Editor", "Changed"}));
    // The line chosen from the menu as it was shown still ran.
    EXPECT_EQ(select(result.journal, {{"ev", "shell"}, {"file", "edit.exe"}}).size(), 1u);
}

TEST(SettingsFollowed, OtherFilesAreNotTivorsSettings) {
    auto result = session("ini-edit win.ini windows load notepad.exe\nwait 1000\n");
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(timerPeriods(result), (std::vector<int64_t>{650}));
}
