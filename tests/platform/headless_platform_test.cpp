// The platform's windows, queue, timers, input and tasks, driven by a headless
// session inside the test with a small program of the test's own.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/host/headless/session.h"
#include "platform/user/input/input.h"
#include "support/session.h"

using testing_support::parseJournal;
using testing_support::select;
using testing_support::TemporaryDirectory;

namespace {

// What the test program saw, kept outside its data segment.
struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
};
std::vector<Seen> seen;
std::function<void(HWND)> onCreate;     // what the program does once its window exists
std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)> onMessage;  // may answer a message itself
bool allowOpen = false;

LRESULT testWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_NCHITTEST && message != WM_TIMER) seen.push_back({message, wParam, lParam, 0});
    if (onMessage) {
        if (LRESULT answer = onMessage(hWnd, message, wParam, lParam)) return answer;
    }
    if (message == WM_QUERYOPEN) return allowOpen ? TRUE : FALSE;
    if (message == WM_DESTROY) PostQuitMessage(7);
    return DefWindowProc(hWnd, message, wParam, lParam);
}

INT testProgram(HINSTANCE instance, HINSTANCE previous, LPSTR, INT) {
    if (previous) return 3;
    WNDCLASS windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = testWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "TestWindow";
    if (!RegisterClass(&windowClass)) return 1;
    HWND window = CreateWindow("TestWindow", "Test", WS_OVERLAPPEDWINDOW, 100, 100, 200, 100, 0, 0,
                               instance, nullptr);
    if (!window) return 2;
    if (onCreate) onCreate(window);
    MSG msg{};
    while (GetMessage(&msg, 0, 0, 0)) {
        if (msg.message == WM_TIMER) seen.push_back({WM_TIMER, msg.wParam, 0, msg.time});
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<INT>(msg.wParam);
}

// Runs a session of the test program; the end of the script closes it.
testing_support::Journal run(const std::string& script, std::function<void(HWND)> created = {},
                             uint32_t clockStart = 0) {
    seen.clear();
    onCreate = std::move(created);
    TemporaryDirectory windows;
    int dataSegment = 0;
    kernel::ProgramImage program{"TESTPROG.EXE", "testprog", testProgram, &dataSegment,
                                 sizeof dataSegment};
    std::string journal;
    headless::SessionOptions options;
    options.windowsDirectory = windows.path();
    options.clockStart = clockStart;
    headless::Session session(headless::parseScript(script), options, program,
                              host::appendTo(journal));
    EXPECT_TRUE(session.run());
    onCreate = nullptr;
    onMessage = nullptr;
    allowOpen = false;
    return parseJournal(journal);
}

std::vector<Seen> seenOf(UINT message) {
    std::vector<Seen> result;
    for (const auto& s : seen)
        if (s.message == message) result.push_back(s);
    return result;
}

}  // namespace

TEST(HeadlessPlatform, TimerTicksFallDueInOrderDuringAWait) {
    run("start\nwait 350\n", [](HWND window) {
        SetTimer(window, 1, 100, nullptr);
        SetTimer(window, 2, 150, nullptr);
    });
    std::vector<std::pair<WPARAM, DWORD>> ticks;
    for (const auto& tick : seenOf(WM_TIMER)) ticks.push_back({tick.wParam, tick.time});
    std::vector<std::pair<WPARAM, DWORD>> expected{{1, 100}, {2, 150}, {1, 200}, {1, 300}, {2, 300}};
    EXPECT_EQ(ticks, expected);
}

// After 49.7 days the millisecond clock wraps round to 0: timers go on ticking
// at their pace across it, and a wait still ends.
TEST(HeadlessPlatform, TimersTickOnWhenTheClockWrapsRound) {
    constexpr uint32_t kStart = 0xFFFFFFFFu - 249;  // the clock reads 0 after 250 ms
    run("start\nwait 350\n", [](HWND window) { SetTimer(window, 1, 100, nullptr); }, kStart);
    std::vector<DWORD> times;
    for (const auto& tick : seenOf(WM_TIMER)) times.push_back(tick.time);
    EXPECT_EQ(times, (std::vector<DWORD>{kStart + 100, kStart + 200, 50}));
}

TEST(HeadlessPlatform, SettingATimerAgainReplacesIt) {
    auto journal = run("start\nwait 1000\n", [](HWND window) {
        SetTimer(window, 1, 300, nullptr);
        SetTimer(window, 1, 400, nullptr);
    });
    EXPECT_EQ(seenOf(WM_TIMER).size(), 2u);  // at 400 and 800 only
    auto sets = select(journal, {{"ev", "timer"}, {"op", "set"}, {"result", 1}});
    EXPECT_EQ(sets.size(), 2u);
}

TEST(HeadlessPlatform, QuitCodeEndsTheLoopAndIsTheExitCode) {
    auto journal = run("start\nclose\n");
    auto exits = select(journal, {{"ev", "exit"}});
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].number("code"), 7);
    // Close arrived as the system menu's: SC_CLOSE, then WM_CLOSE, then destruction.
    auto commands = seenOf(WM_SYSCOMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, SC_CLOSE);
    EXPECT_EQ(seenOf(WM_CLOSE).size(), 1u);
}

TEST(HeadlessPlatform, AsyncKeyStateReportsDownAndPressedSinceTheLastQuery) {
    std::vector<UINT> states;
    run("start\ndown VK_F5\nwait 100\nwait 100\nup VK_F5\nwait 100\nkey VK_F5\nwait 100\n",
        [&](HWND window) {
            SetTimer(window, 1, 100, nullptr);
            onMessage = [&](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
                if (message == WM_TIMER) states.push_back(GetAsyncKeyState(VK_F5));
                return 0;
            };
        });
    EXPECT_EQ(states, (std::vector<UINT>{0x8001, 0x8000, 0x0000, 0x0001}));
}

TEST(HeadlessPlatform, ClicksGoToTheWindowUnderTheCursorInItsOwnCoordinates) {
    // The window is at 100,100 with a frame of 4 and a caption of 19 above its client area.
    run("start\nclick LBUTTON 160 140\nclick RBUTTON 10 10\n", [](HWND window) {
        ShowWindow(window, SW_SHOWNORMAL);
    });
    auto downs = seenOf(WM_LBUTTONDOWN);
    auto ups = seenOf(WM_LBUTTONUP);
    ASSERT_EQ(downs.size(), 1u);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(LOWORD(static_cast<DWORD>(downs[0].lParam)), 56);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(downs[0].lParam)), 17);
    EXPECT_TRUE(seenOf(WM_RBUTTONDOWN).empty());  // 10,10 is the bare desktop
}

TEST(HeadlessPlatform, DoubleClickOnAnIconOpensItOnlyWhenItAgrees) {
    for (bool agrees : {false, true}) {
        auto script = "start\ndblclick LBUTTON 10 10\n";
        auto journal = run(script, [agrees](HWND window) {
            allowOpen = agrees;
            ShowWindow(window, SW_SHOWMINIMIZED);
            SetWindowPos(window, 0, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        });
        EXPECT_EQ(seenOf(WM_NCLBUTTONDBLCLK).size(), 1u);
        EXPECT_EQ(seenOf(WM_QUERYOPEN).size(), 1u);
        EXPECT_EQ(select(journal, {{"ev", "window"}, {"op", "show"}, {"cmd", SW_RESTORE}}).size(),
                  agrees ? 1u : 0u);
    }
}

// Keys typed faster than the program reads them (as a display hands over a
// batch of events): each key's character comes before the keys after it, with
// Shift as it was when the key was pressed, so that "To" then Enter arrive whole.
TEST(HeadlessPlatform, KeysTypedFasterThanReadKeepTheirOrderAndTheirShift) {
    run("start\n", [](HWND window) {
        SetFocus(window);
        user::input::press(VK_SHIFT);
        user::input::press('T');
        user::input::release('T');
        user::input::release(VK_SHIFT);
        user::input::press('O');
        user::input::press(VK_RETURN);
    });
    std::string typed;
    for (const Seen& s : seen) {
        if (s.message == WM_CHAR) typed += static_cast<char>(s.wParam);
        if (s.message == WM_KEYDOWN && s.wParam == VK_RETURN) typed += "<Enter>";
    }
    EXPECT_EQ(typed, "To<Enter>\r");
}

// SC_RESTORE and SC_MAXIMIZE alike ask an icon first, and open it only when it agrees.
TEST(HeadlessPlatform, SystemCommandsOpenAnIconOnlyWhenItAgrees) {
    for (UINT command : {SC_RESTORE, SC_MAXIMIZE}) {
        for (bool agrees : {false, true}) {
            BOOL iconicAfter = -1;
            run("start\n", [&](HWND window) {
                allowOpen = agrees;
                ShowWindow(window, SW_SHOWMINIMIZED);
                SendMessage(window, WM_SYSCOMMAND, command, 0);
                iconicAfter = IsIconic(window);
            });
            EXPECT_EQ(seenOf(WM_QUERYOPEN).size(), 1u) << command;
            EXPECT_EQ(iconicAfter, agrees ? FALSE : TRUE) << command << " " << agrees;
        }
    }
}

TEST(HeadlessPlatform, TopmostWindowsStayAboveOthers) {
    std::vector<bool> onTop;  // at each tick: is ours the window at 150,150?
    auto journal = run("start\nwait 100\ntask PROGMAN.EXE\nwait 100\n", [&](HWND window) {
        ShowWindow(window, SW_SHOWNORMAL);
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE);
        SetTimer(window, 1, 100, nullptr);
        onMessage = [&onTop, window](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
            if (message == WM_TIMER) onTop.push_back(WindowFromPoint({150, 150}) == window);
            return 0;
        };
    });
    // The other program's window took the focus but not the top of the stack.
    EXPECT_EQ(onTop, (std::vector<bool>{true, true}));
    auto created = select(journal, {{"ev", "window"}, {"op", "create"}, {"text", "PROGMAN.EXE"}});
    ASSERT_EQ(created.size(), 1u);
    auto activations = seenOf(WM_ACTIVATE);
    ASSERT_FALSE(activations.empty());
    EXPECT_EQ(activations.back().wParam, 0);
}

TEST(HeadlessPlatform, TasksAreCountedAndASecondCopySeesTheFirst) {
    std::vector<UINT> counts;
    HMODULE progmanWhileItRuns = 0;
    auto journal = run("start\ntask PROGMAN.EXE\nstart\nwait 100\n", [&](HWND window) {
        SetTimer(window, 1, 100, nullptr);
        onMessage = [&](HWND, UINT message, WPARAM, LPARAM) -> LRESULT {
            if (message == WM_TIMER) {
                counts.push_back(GetNumTasks());
                progmanWhileItRuns = GetModuleHandle("progman");
            }
            return 0;
        };
        counts.push_back(GetNumTasks());
    });
    EXPECT_EQ(counts, (std::vector<UINT>{1, 2}));
    auto exits = select(journal, {{"ev", "exit"}});
    ASSERT_EQ(exits.size(), 2u);
    EXPECT_EQ(exits[0].number("code"), 3);  // the second copy saw a previous instance
    EXPECT_EQ(exits[1].number("code"), 7);
    // A program's module answers while it runs; the platform's own always.
    EXPECT_NE(progmanWhileItRuns, 0);
    EXPECT_EQ(GetModuleHandle("progman"), 0);
    EXPECT_NE(GetModuleHandle("USER.EXE"), 0);
    EXPECT_EQ(GetModuleHandle("NOSUCH.EXE"), 0);
}

TEST(HeadlessPlatform, MessageBoxTakesThePresetAnswerItHasAButtonFor) {
    std::vector<INT> answers;
    auto journal = run("answer CANCEL\nanswer YES\nstart\n", [&](HWND window) {
        answers.push_back(MessageBox(window, "Sure?", "Q", MB_OKCANCEL | MB_ICONEXCLAMATION));
        answers.push_back(MessageBox(window, "Done", "Q", MB_OK));  // YES cannot answer it
        answers.push_back(MessageBox(window, "Again?", "Q", MB_YESNO | MB_DEFBUTTON2));
    });
    EXPECT_EQ(answers, (std::vector<INT>{IDCANCEL, IDOK, IDNO}));
    auto boxes = select(journal, {{"ev", "messagebox"}});
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_TRUE(boxes[0].matches({{"text", "Sure?"}, {"caption", "Q"}, {"style", 0x31}, {"answer", 2}}));
}

TEST(HeadlessPlatform, EachCopyHasItsOwnDataSegment) {
    // Not through run(): the data segment here is a global the program uses.
    static int counter = 0;
    static std::vector<int> observed;
    observed.clear();
    counter = 0;
    auto program = [](HINSTANCE, HINSTANCE previous, LPSTR, INT) -> INT {
        observed.push_back(counter);
        counter = previous ? 70 : 5;
        if (previous) return 0;
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (m == WM_TIMER) observed.push_back(counter);
            if (m == WM_DESTROY) PostQuitMessage(0);
            return DefWindowProc(h, m, w, l);
        };
        windowClass.lpszClassName = "Counter";
        RegisterClass(&windowClass);
        HWND window = CreateWindow("Counter", "", WS_OVERLAPPED, 0, 0, 10, 10, 0, 0, 0, nullptr);
        SetTimer(window, 1, 100, nullptr);
        MSG msg{};
        while (GetMessage(&msg, 0, 0, 0)) DispatchMessage(&msg);
        return 0;
    };
    TemporaryDirectory windows;
    kernel::ProgramImage image{"COUNTER.EXE", "counter", program, &counter, sizeof counter};
    std::string journal;
    headless::SessionOptions options;
    options.windowsDirectory = windows.path();
    headless::Session session(headless::parseScript("start\nstart\nwait 100\n"), options, image,
                              host::appendTo(journal));
    ASSERT_TRUE(session.run());
    // First copy starts at 0, second starts at 0 too, and the first still has its 5.
    EXPECT_EQ(observed, (std::vector<int>{0, 0, 5}));
}
