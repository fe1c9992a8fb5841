// Leaving Windows, help and the screen saver, as a program in a headless session
// asks for them and as the world sees them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/test_program.h"

using testing_support::select;
using testing_support::TemporaryDirectory;
using test_program::seenOf;

namespace {

std::vector<BOOL> exitResults;

// At the first tick the program asks to leave Windows with `code`.
void exitAtFirstTick(HWND window, DWORD code) {
    SetTimer(window, 1, 100, nullptr);
    test_program::state().onMessage = [code](HWND hwnd, UINT message, WPARAM,
                                             LPARAM) -> std::optional<LRESULT> {
        if (message == WM_TIMER) {
            KillTimer(hwnd, 1);
            PostMessage(hwnd, WM_USER, 0, 0);
            exitResults.push_back(ExitWindows(code, 0));
        }
        return std::nullopt;
    };
}

}  // namespace

TEST(ExitWindows, WhenAllAgreeTheSessionEndsWithoutDestroyingAnything) {
    TemporaryDirectory windows;
    exitResults.clear();
    auto outcome = test_program::run("start\ntask PROGMAN.EXE\nwait 100\nwait 100\nclose\n",
                                     windows.path(),
                                     [](HWND window) { exitAtFirstTick(window, EW_RESTARTWINDOWS); });
    EXPECT_EQ(exitResults, std::vector<BOOL>{TRUE});
    auto exits = select(outcome.journal, {{"ev", "exitwindows"}});
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].number("code"), 0x42);

    ASSERT_EQ(seenOf(WM_QUERYENDSESSION).size(), 1u);
    auto ends = seenOf(WM_ENDSESSION);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].wParam, TRUE);
    // The tasks were ended, not closed: no window was destroyed, a message already
    // posted was never handled, and the rest of the script (the second wait, the
    // close) found nobody there.
    EXPECT_TRUE(seenOf(WM_DESTROY).empty());
    EXPECT_TRUE(seenOf(WM_USER).empty());
    EXPECT_TRUE(seenOf(WM_SYSCOMMAND).empty());
    EXPECT_TRUE(select(outcome.journal, {{"ev", "window"}, {"op", "destroy"}}).empty());
    // The program's message loop ended at once, with no quit code of its own.
    auto programExits = select(outcome.journal, {{"ev", "exit"}});
    ASSERT_EQ(programExits.size(), 1u);
    EXPECT_EQ(programExits[0].number("code"), 0);
}

TEST(ExitWindows, OneRefusalKeepsTheSessionGoing) {
    TemporaryDirectory windows;
    exitResults.clear();
    HWND refuser = 0, agreer = 0;
    auto outcome = test_program::run("start\nwait 100\nclose\n", windows.path(), [&](HWND window) {
        refuser = window;
        // A second window, in front, agrees before the first is asked.
        HINSTANCE instance = kernel::findTask(GetCurrentTask())->instance;
        agreer = CreateWindow("TestWindow", "Second", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, 0, 0,
                              instance, nullptr);
        ShowWindow(agreer, SW_SHOWNORMAL);
        exitAtFirstTick(window, 0);
        auto ticks = test_program::state().onMessage;
        test_program::state().onMessage = [ticks, refuser](HWND hwnd, UINT message, WPARAM w,
                                                           LPARAM l) -> std::optional<LRESULT> {
            if (message == WM_QUERYENDSESSION && hwnd == refuser) return FALSE;
            return ticks(hwnd, message, w, l);
        };
    });
    EXPECT_EQ(exitResults, std::vector<BOOL>{FALSE});
    EXPECT_TRUE(select(outcome.journal, {{"ev", "exitwindows"}}).empty());

    std::vector<std::pair<HWND, UINT>> asked;
    std::vector<std::pair<HWND, WPARAM>> told;
    for (const auto& s : test_program::state().seen) {
        if (s.message == WM_QUERYENDSESSION) asked.push_back({s.window, s.message});
        if (s.message == WM_ENDSESSION) told.push_back({s.window, s.wParam});
    }
    EXPECT_EQ(asked, (std::vector<std::pair<HWND, UINT>>{{agreer, WM_QUERYENDSESSION},
                                                         {refuser, WM_QUERYENDSESSION}}));
    // Only the one that had agreed hears that the session is not ending after all.
    EXPECT_EQ(told, (std::vector<std::pair<HWND, WPARAM>>{{agreer, FALSE}}));
    EXPECT_EQ(seenOf(WM_USER).size(), 1u);
    // The program carried on until the script closed it.
    auto programExits = select(outcome.journal, {{"ev", "exit"}});
    ASSERT_EQ(programExits.size(), 1u);
    EXPECT_EQ(programExits[0].number("code"), 7);
}

// Every request is journaled.  A named file that is there is shown, one that
// is not is said in a box; no file named is the program's own manual.
TEST(WinHelp, ShowsTheFileOrSaysItIsNotThere) {
    TemporaryDirectory windows;
    windows.write("tivor.hlp", "?_");
    std::vector<BOOL> results;
    auto outcome = test_program::run("answer OK\nstart\n", windows.path(), [&](HWND window) {
        results.push_back(WinHelp(window, "tivor.hlp", HELP_INDEX, 0));
        results.push_back(WinHelp(window, "C:\\HELP\\WRITE.HLP", HELP_CONTEXT, 0x12345));
        results.push_back(WinHelp(window, "", HELP_INDEX, 0));
        results.push_back(WinHelp(window, nullptr, HELP_QUIT, 0));
    });
    EXPECT_EQ(results, (std::vector<BOOL>{TRUE, FALSE, TRUE, TRUE}));
    auto help = select(outcome.journal, {{"ev", "winhelp"}});
    ASSERT_EQ(help.size(), 4u);
    EXPECT_TRUE(help[0].matches({{"file", "tivor.hlp"}, {"cmd", 3}, {"data", 0}}));
    EXPECT_TRUE(help[1].matches({{"file", "C:\\HELP\\WRITE.HLP"}, {"cmd", 1}, {"data", 0x12345}}));
    EXPECT_TRUE(help[2].matches({{"file", ""}, {"cmd", 3}}));
    EXPECT_TRUE(help[3].matches({{"file", ""}, {"cmd", 2}, {"data", 0}}));
    auto boxes = select(outcome.journal, {{"ev", "messagebox"}});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].matches({{"text", "Cannot find the help file 'C:\\HELP\\WRITE.HLP'."}, {"caption", "Help"}}));
}

TEST(ScreenSaver, TheSystemCommandStartsItAndTheTaskListShowsNothingHere) {
    TemporaryDirectory windows;
    auto outcome = test_program::run("start\nsys 0xF130\nsys 0xF140\nsys 0xF130\n", windows.path());
    std::vector<WPARAM> commands;
    for (const auto& s : seenOf(WM_SYSCOMMAND)) commands.push_back(s.wParam);
    // The end of the script adds the Close.
    EXPECT_EQ(commands, (std::vector<WPARAM>{SC_TASKLIST, SC_SCREENSAVE, SC_TASKLIST, SC_CLOSE}));
    auto savers = select(outcome.journal, {{"ev", "screensaver"}});
    EXPECT_EQ(savers.size(), 1u);
    // The session went on after both: the script's end still closed the program.
    auto programExits = select(outcome.journal, {{"ev", "exit"}});
    ASSERT_EQ(programExits.size(), 1u);
    EXPECT_EQ(programExits[0].number("code"), 7);
}
