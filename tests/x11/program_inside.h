// For a program of the test's own that runs on the X11 host and looks around
// from inside: its messages run until what it waits for has happened, and the
// top-level windows it sees are found by their titles.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "platform/host/x11/session.h"
#include "platform/kernel/directories.h"
#include "platform/kernel/tasks.h"
#include "platform/user/windows/windows.h"
#include "platform/win16.h"

namespace testing_support {

// Runs `program` as a task of its own on the display, with this Windows
// directory; its exit code, or -1 when no session could be opened there.
inline int runInside(const std::string& displayName, const std::string& windowsDirectory,
                     INT (*program)(HINSTANCE, HINSTANCE, LPSTR, INT)) {
    std::string error;
    auto session = x11::Session::open(displayName, error);
    EXPECT_TRUE(session) << error;
    if (!session) return -1;
    kernel::setWindowsDirectory(windowsDirectory);
    static int data = 0;
    kernel::ProgramImage image{"LOOK.EXE", "look", program, &data, sizeof data};
    return session->run(image, "");
}

inline void idleTick(HWND, UINT, UINT, DWORD) {}

// Runs the program's messages until the condition holds or the time is up;
// a timer wakes the loop to look again.
inline bool pumpUntil(const std::function<bool()>& condition, int milliseconds = 10000) {
    UINT timer = SetTimer(0, 0, 20, idleTick);
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    MSG msg;
    bool held = condition();
    while (!held && std::chrono::steady_clock::now() < until && GetMessage(&msg, 0, 0, 0)) {
        DispatchMessage(&msg);
        held = condition();
    }
    KillTimer(0, timer);
    return held;
}

// The top-level window with this title, or 0.
inline HWND windowTitled(const std::string& title) {
    for (HWND handle : user::stackingOrder()) {
        char text[128] = {};
        GetWindowText(handle, text, sizeof text);
        if (title == text) return handle;
    }
    return 0;
}

}  // namespace testing_support
