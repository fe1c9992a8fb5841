// EnumWindows and what programs walking the top-level windows rely on: icon
// titles owned by minimized windows, the instance behind a window, other
// programs' modules, and icons that open only if they agree to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/test_program.h"

using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

// One window as a callback saw it. owner is what GetWindow with GW_OWNER returned, which is zero
// for an unowned window.
struct Listed {
    HWND window;
    std::string className;
    std::string text;
    HWND owner;
};

// Shared by every test in this file and filled in visiting order, so each test clears it before
// enumerating.
std::vector<Listed> listed;
int stopAfter = 0;  // 0: never

BOOL listWindow(HWND window, LPARAM) {
    char className[64];
    char text[64];
    GetClassName(window, className, sizeof className);
    GetWindowText(window, text, sizeof text);
    listed.push_back({window, className, text, GetWindow(window, GW_OWNER)});
    // With stopAfter 2, the first call leaves size 1, which is below 2, and returns TRUE; the
    // second leaves 2 and returns FALSE, so exactly two windows are listed.
    return stopAfter == 0 || static_cast<int>(listed.size()) < stopAfter ? TRUE : FALSE;
}

// Lists the window of the task "NOTEPAD.EXE" only.
BOOL listNotepad(HWND window, LPARAM) {
    char text[32];
    GetWindowText(window, text, sizeof text);
    // Picks the window by its exact text. The class name is left empty and the owner zero because
    // the tests using this never read them.
    if (lstrcmp(text, "NOTEPAD.EXE") == 0) listed.push_back({window, "", text, 0});
    return TRUE;
}

std::vector<std::string> textsListed() {
    std::vector<std::string> texts;
    for (const Listed& entry : listed)
        texts.push_back(entry.className == "#32772" ? "title of " + entry.text : entry.text);
    return texts;
}

}  // namespace

TEST(EnumWindows, ListsTopLevelWindowsFrontFirstWithEachIconsTitleBeforeIt) {
    TemporaryDirectory windows;
    listed.clear();
    stopAfter = 0;
    // Starts FALSE so that a hook that never ran fails the check below.
    BOOL finished = FALSE;
    // Two tasks start besides this program, the second minimized. The hook runs inside this
    // program once its window exists, so the walk sees three top-level windows and ICON.EXE's
    // title.
    test_program::run("task PLAIN.EXE\ntask ICON.EXE minimized\nstart\n", windows.path(),
                      [&](HWND window) {
                          // A child is no top-level window.
                          CreateWindow("TestWindow", "child", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                       window, 0, 0, nullptr);
                          finished = EnumWindows(listWindow, 0);
                      });
    EXPECT_EQ(finished, TRUE);
    // This program's window, shown last, comes first, and the icon title comes just before the
    // minimized window; the window named "child" is absent.
    EXPECT_EQ(textsListed(), (std::vector<std::string>{"Test", "title of ICON.EXE", "ICON.EXE",
                                                       "PLAIN.EXE"}));
    ASSERT_EQ(listed.size(), 4u);
    // Entry 1 is the title and entry 2 the icon, so the title's owner must be the icon window.
    EXPECT_EQ(listed[1].owner, listed[2].window) << "an icon owns its title";
    EXPECT_EQ(listed[0].owner, 0);
    EXPECT_EQ(listed[3].owner, 0);
}

TEST(EnumWindows, StopsWhenTheCallbackSaysSo) {
    TemporaryDirectory windows;
    listed.clear();
    stopAfter = 2;
    // Starts TRUE so the check below shows that EnumWindows really returned FALSE.
    BOOL finished = TRUE;
    test_program::run("task A.EXE\ntask B.EXE\nstart\n", windows.path(),
                      [&](HWND) { finished = EnumWindows(listWindow, 0); });
    EXPECT_EQ(finished, FALSE);
    EXPECT_EQ(listed.size(), 2u);
}

// Windows made or destroyed by the callback's messages: the gone are not
// visited, the new ones not either, and an icon that opens loses its title.
TEST(EnumWindows, CopesWithWindowsComingAndGoingOnTheWay) {
    TemporaryDirectory windows;
    listed.clear();
    stopAfter = 0;
    // Static so the captureless lambda below, which must convert to a plain callback, can reach
    // them.
    static HWND toDestroy = 0;
    static int made = 0;
    made = 0;
    auto callback = [](HWND window, LPARAM) -> BOOL {
        listed.push_back({window, "", "", 0});
        // std::exchange clears toDestroy before the call, so the window is destroyed at most once
        // however often the callback runs.
        if (toDestroy) DestroyWindow(std::exchange(toDestroy, 0));
        // Only the first visit makes a window.
        if (made++ == 0)
            CreateWindow("TestWindow", "new", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 50, 50, 0, 0,
                         0, nullptr);
        return TRUE;
    };
    test_program::run("start\n", windows.path(), [&](HWND window) {
        HWND second = CreateWindow("TestWindow", "second", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, 0, 0,
                                   0, nullptr);
        // Shown without activation, so the second window is visible but not made the active one.
        ShowWindow(second, SW_SHOWNOACTIVATE);
        toDestroy = second;
        EnumWindows(callback, 0);
        (void)window;
    });
    ASSERT_EQ(listed.size(), 1u) << "the second window went before its turn; the new one came after";
}

TEST(WindowsOfOtherPrograms, TellTheirInstanceAndModule) {
    TemporaryDirectory windows;
    HINSTANCE instance = 0;
    HMODULE module = 0, fromFileName = 0, ours = 0;
    char fileName[256] = "";
    listed.clear();
    test_program::run("task NOTEPAD.EXE\nstart\n", windows.path(), [&](HWND) {
        EnumWindows(listNotepad, 0);
        // When no NOTEPAD.EXE window is found, every value stays zero and the checks below fail.
        if (listed.empty()) return;
        // GWW_HINSTANCE gives the instance behind the other program's window. Its file name,
        // looked up again, must lead back to the same module as the name NOTEPAD.EXE.
        instance = GetWindowWord(listed.back().window, GWW_HINSTANCE);
        GetModuleFileName(instance, fileName, sizeof fileName);
        fromFileName = GetModuleHandle(fileName);
        module = GetModuleHandle("NOTEPAD.EXE");
        ours = GetModuleHandle("TESTPROG.EXE");
    });
    EXPECT_NE(instance, 0);
    EXPECT_STREQ(fileName, "NOTEPAD.EXE");
    EXPECT_NE(module, 0);
    EXPECT_EQ(fromFileName, module);
    // TESTPROG.EXE is this program's own image name, as set up in test_program::run.
    EXPECT_NE(ours, module);
}

// What a program asks of another program's window is written down; what it
// asks of its own windows is not.
TEST(WindowsOfOtherPrograms, MessagesToThemAreJournaled) {
    TemporaryDirectory windows;
    listed.clear();
    auto outcome = test_program::run("task NOTEPAD.EXE\nstart\n", windows.path(), [&](HWND window) {
        EnumWindows(listNotepad, 0);
        if (listed.empty()) return;
        HWND notepad = listed.back().window;
        // Two requests go to the other program's window and one to this program's own, so only the
        // first and the last are expected in the journal.
        SendMessage(notepad, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        SendMessage(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        PostMessage(notepad, WM_CLOSE, 0, 0);
    });
    auto messages = select(outcome.journal, {{"ev", "message"}});
    ASSERT_EQ(messages.size(), 2u);
    // Checked before listed[0] is read below.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_TRUE(messages[0].matches({{"to", listed[0].window}, {"module", "NOTEPAD.EXE"},
                                     {"msg", "WM_SYSCOMMAND"}, {"wParam", SC_MAXIMIZE},
                                     {"posted", 0}}));
    EXPECT_TRUE(messages[1].matches({{"to", listed[0].window}, {"msg", "WM_CLOSE"}, {"wParam", 0},
                                     {"posted", 1}}));
    // The other program did as it was asked, in its own time.
    EXPECT_EQ(select(outcome.journal, {{"ev", "window"}, {"op", "destroy"}, {"hwnd", listed[0].window}})
                  .size(),
              1u);
}
