// A small program of the test's own, run in a headless session inside the test:
// one window whose procedure records what it is sent, a hook run once the window
// exists, and an ordinary message loop.  What the program saw is kept outside its
// data segment.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/headless/session.h"
#include "support/journal.h"
#include "support/session.h"

namespace test_program {

struct Seen {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

struct State {
    std::vector<Seen> seen;
    std::function<void(HWND)> onCreate;
    // Answers a message itself when it returns a value.
    std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> onMessage;
};

inline State& state() {
    static State instance;
    return instance;
}

inline LRESULT windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_NCHITTEST) state().seen.push_back({window, message, wParam, lParam});
    if (state().onMessage) {
        if (auto answer = state().onMessage(window, message, wParam, lParam)) return *answer;
    }
    if (message == WM_DESTROY) PostQuitMessage(7);
    return DefWindowProc(window, message, wParam, lParam);
}

inline INT program(HINSTANCE instance, HINSTANCE, LPSTR, INT) {
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = "TestWindow";
    if (!RegisterClass(&windowClass)) return 1;
    HWND window = CreateWindow("TestWindow", "Test", WS_OVERLAPPEDWINDOW, 100, 100, 200, 100, 0, 0,
                               instance, nullptr);
    if (!window) return 2;
    ShowWindow(window, SW_SHOWNORMAL);
    if (state().onCreate) state().onCreate(window);
    MSG msg{};
    while (GetMessage(&msg, 0, 0, 0)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return static_cast<INT>(msg.wParam);
}

struct Outcome {
    testing_support::Journal journal;
    std::vector<headless::World::Launch> launches;
};

// Runs a session of the program in `windowsDirectory`, on the screen and
// monitors `machine` gives; the end of the script closes it.
inline Outcome run(const std::string& script, const std::string& windowsDirectory,
                   std::function<void(HWND)> created = {}, headless::SessionOptions machine = {}) {
    state().seen.clear();
    state().onCreate = std::move(created);
    int dataSegment = 0;
    kernel::ProgramImage image{"TESTPROG.EXE", "testprog", program, &dataSegment,
                               sizeof dataSegment};
    std::string journal;
    headless::SessionOptions options = std::move(machine);
    options.windowsDirectory = windowsDirectory;
    headless::Script parsed = headless::parseScript(script);
    for (const auto& error : parsed.errors)
        ADD_FAILURE() << "script line " << error.lineNumber << ": " << error.message;
    headless::Session session(std::move(parsed), options, image, host::appendTo(journal));
    EXPECT_TRUE(session.run());
    state().onCreate = nullptr;
    state().onMessage = nullptr;
    return {testing_support::parseJournal(journal), session.world().launches()};
}

inline std::vector<Seen> seenOf(UINT message) {
    std::vector<Seen> result;
    for (const Seen& s : state().seen)
        if (s.message == message) result.push_back(s);
    return result;
}

}  // namespace test_program
