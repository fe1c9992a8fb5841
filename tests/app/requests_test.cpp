// What another tvr asks of the running copy (`tvr --menu`, `tvr --function`),
// as the running copy carries it out.
#include <gtest/gtest.h>

#include <string>

#include "support/session.h"

using testing_support::runSession;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

// A menu of one line and the startup group's neighbour, a group of one item.
const std::string kMenu = "[menu]\nx=40\ny=60\n[Process]\nMaxIndex=1\n[Titles]\nTitle1=1,&Editor\n"
                          "[Actions]\nExecute1=edit.exe\n";

// Each test gets a fresh Windows directory holding kMenu, with edit.exe available to start and
// Tivor started before the test's own script.
testing_support::SessionResult session(const std::string& script) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", kMenu);
    return runSession("program edit.exe\nstart\n" + script, windows.path());
}

// Collects the answer of every request in journal order, each one of taken, busy or refused.
std::vector<std::string> answers(const testing_support::SessionResult& result) {
    std::vector<std::string> said;
    for (const auto& event : select(result.journal, {{"ev", "request"}})) said.push_back(event.text("answer"));
    return said;
}

}  // namespace

TEST(Requests, TheMenuOpensAtThePointerAndItsKeysWork) {
    // E is the mnemonic of &Editor, so that key chooses the line and starts edit.exe.
    auto result = session("cursor 200 150\ntvr --menu\nkey E\n");
    ASSERT_EQ(result.exitStatus, 0) << result.errors;
    EXPECT_EQ(answers(result), (std::vector<std::string>{"taken"}));
    auto menus = select(result.journal, {{"ev", "menu"}});
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_TRUE(menus[0].matches({{"x", 200}, {"y", 150}}));
    EXPECT_EQ(select(result.journal, {{"ev", "shell"}, {"file", "edit.exe"}}).size(), 1u);
}

TEST(Requests, OverAnotherProgramTheMenuOpensWhereTheHotKeysWould) {
    // With PROGMAN.EXE running, the pointer at 150,150 is ignored and the menu opens at kMenu's
    // x=40, y=60.
    auto result = session("task PROGMAN.EXE\ncursor 150 150\ntvr --menu\ndismiss\n");
    auto menus = select(result.journal, {{"ev", "menu"}});
    ASSERT_EQ(menus.size(), 1u);
    EXPECT_TRUE(menus[0].matches({{"x", 40}, {"y", 60}}));
}

TEST(Requests, AFunctionRunsWithItsParameters) {
    // dlg-click 1 ends About before the second request arrives, so both requests are taken;
    // notes.hlp reaches WinHelp as the @help parameter.
    auto result = session("tvr --function @About\ndlg-click 1\ntvr --function @help notes.hlp\n");
    EXPECT_EQ(answers(result), (std::vector<std::string>{"taken", "taken"}));
    EXPECT_EQ(select(result.journal, {{"ev", "dialog"}, {"op", "open"}, {"name", "AboutTivor"}}).size(), 1u);
    EXPECT_EQ(select(result.journal, {{"ev", "winhelp"}, {"file", "notes.hlp"}}).size(), 1u);
}

TEST(Requests, WhileTheMenuIsOpenTheAnswerIsBusy) {
    // Trace: the first --menu is taken and opens the menu; the next --menu and @About come while
    // it is open and are busy; after dismiss the last --menu is taken, giving two menus and no
    // dialog.
    auto result = session("cursor 200 150\ntvr --menu\ntvr --menu\ntvr --function @About\ndismiss\ntvr --menu\ndismiss\n");
    EXPECT_EQ(answers(result), (std::vector<std::string>{"taken", "busy", "busy", "taken"}));
    EXPECT_EQ(select(result.journal, {{"ev", "menu"}}).size(), 2u);
    EXPECT_TRUE(select(result.journal, {{"ev", "dialog"}}).empty());
}

// While a dialog of Tivor's own is open its icon takes nothing, and no request:
// another dialog would work on what the open one has in hand.
TEST(Requests, WhileADialogIsOpenTheAnswerIsBusy) {
    // sys 25 opens AboutTivor; --menu and @Setup are busy under it, dlg-click 1 ends it, and the
    // second @About is taken, so About opens twice and Setup never opens.
    auto result = session("sys 25\ntvr --menu\ntvr --function @Setup\ndlg-click 1\n"
                          "tvr --function @About\ndlg-click 1\n");
    EXPECT_EQ(answers(result), (std::vector<std::string>{"busy", "busy", "taken"}));
    EXPECT_TRUE(select(result.journal, {{"ev", "menu"}}).empty());
    EXPECT_EQ(select(result.journal, {{"ev", "dialog"}, {"op", "open"}, {"name", "Setup"}}).size(), 0u);
    EXPECT_EQ(select(result.journal, {{"ev", "dialog"}, {"op", "open"}, {"name", "AboutTivor"}}).size(), 2u);
}

TEST(Requests, AnUnknownFunctionIsRefusedBeforeItIsAsked) {
    // An unknown name is answered refused, not busy, and the why text names the function.
    auto result = session("tvr --function @Nothing\n");
    auto requests = select(result.journal, {{"ev", "request"}});
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].text("answer"), "refused");
    EXPECT_NE(requests[0].text("why").find("unknown function '@Nothing'"), std::string::npos);
}
