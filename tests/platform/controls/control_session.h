// Controls in the test program's window, worked by a script as a person would,
// and looked at while the session runs: each `wait 100` in the script is one
// tick of the window's timer, and one call of the test's `look`.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/painter.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/window_surfaces.h"
#include "platform/test_program.h"
#include "platform/user/windows/windows.h"
#include "support/session.h"

namespace control_session {

inline constexpr gdi::Colour kWhite = 0xFFFFFF;
inline constexpr gdi::Colour kLightGrey = 0xC0C0C0;
inline constexpr gdi::Colour kDarkGrey = 0x808080;
inline constexpr gdi::Colour kBlack = 0x000000;
inline constexpr gdi::Colour kRed = 0xFF0000;

// Where the window's client area starts on the screen.
inline constexpr POINT kClientOnScreen{104, 123};
// One look at the window, as a script line.
inline const std::string kLook = "wait 100\n";

struct Control {
    const char* className;
    const char* text;
    LONG style;               // WS_CHILD | WS_VISIBLE are added
    int x, y, width, height;  // in the window's client area
    WORD id;
};

struct Session {
    HWND window = 0;
    std::map<WORD, HWND> controls;
    std::vector<test_program::Seen> commands;  // WM_COMMAND the window got, in order
    std::vector<POINT> windowPresses;          // left presses on the window itself

    HWND operator[](WORD id) const { return controls.at(id); }
    // The ids of the controls that told the window they were clicked, in order.
    std::vector<WORD> clicked() const {
        std::vector<WORD> ids;
        for (const auto& command : commands)
            if (HIWORD(static_cast<DWORD>(command.lParam)) == BN_CLICKED)
                ids.push_back(command.wParam);
        return ids;
    }
};

using Hook = std::function<void(Session&)>;

struct Options {
    std::vector<Control> controls;
    std::string script;      // after "start"
    Hook setUp;              // once the controls exist, before anything is painted
    Hook look;               // at each `wait 100`
    bool redWindow = false;  // the window paints its client area red beneath the controls
};

// A case's description as a test name: "a click" is a_click.
inline std::string testName(const char* description) {
    std::string name;
    for (const char* c = description; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// A screen point inside the client area, as script text.
inline std::string at(int x, int y) {
    return std::to_string(kClientOnScreen.x + x) + " " + std::to_string(kClientOnScreen.y + y);
}

// The test program's window, made 400 by 300, with the controls in it.
inline Session run(const Options& options) {
    Session session;
    testing_support::TemporaryDirectory windows;
    test_program::run("start\n" + options.script, windows.path(), [&](HWND window) {
        session.window = window;
        SetWindowPos(window, 0, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
        // Controls come from the program's own resources, as a dialog's do.
        HINSTANCE instance = user::find(window)->instance;
        for (const Control& c : options.controls)
            session.controls[c.id] = CreateWindow(
                c.className, c.text, WS_CHILD | WS_VISIBLE | c.style, static_cast<INT>(c.x),
                static_cast<INT>(c.y), static_cast<INT>(c.width), static_cast<INT>(c.height),
                window, static_cast<HMENU>(c.id), instance, nullptr);
        SetTimer(window, 1, 100, nullptr);
        test_program::state().onMessage = [&](HWND hwnd, UINT message, WPARAM,
                                              LPARAM) -> std::optional<LRESULT> {
            if (hwnd != session.window) return std::nullopt;
            if (message == WM_TIMER && options.look) options.look(session);
            if (message == WM_PAINT && options.redWindow) {
                PAINTSTRUCT paint;
                HDC dc = BeginPaint(hwnd, &paint);
                HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
                RECT client;
                GetClientRect(hwnd, &client);
                FillRect(dc, &client, red);
                DeleteObject(red);
                EndPaint(hwnd, &paint);
                return 0;
            }
            return std::nullopt;
        };
        if (options.setUp) options.setUp(session);
    });
    for (const auto& seen : test_program::seenOf(WM_COMMAND))
        if (seen.window == session.window) session.commands.push_back(seen);
    for (const auto& seen : test_program::seenOf(WM_LBUTTONDOWN))
        if (seen.window == session.window)
            session.windowPresses.push_back(
                {static_cast<INT>(LOWORD(static_cast<DWORD>(seen.lParam))),
                 static_cast<INT>(HIWORD(static_cast<DWORD>(seen.lParam)))});
    return session;
}

// What the control looks like now, with `margin` pixels of its surroundings:
// the control's top-left corner is at margin, margin in the picture.
inline gdi::Surface pictureOf(const Session& session, WORD id, int margin = 0) {
    const gdi::Surface* surface = gdi::existingWindowSurface(session.window);
    if (!surface) return {};
    RECT window, control;
    GetWindowRect(session.window, &window);
    GetWindowRect(session[id], &control);
    return surface->crop({control.left - window.left - margin, control.top - window.top - margin,
                          control.right - window.left + margin,
                          control.bottom - window.top + margin});
}

inline int count(const gdi::Surface& picture, gdi::Colour colour, gdi::Rect area) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) n += picture.at(x, y) == colour;
    return n;
}

inline int count(const gdi::Surface& picture, gdi::Colour colour) {
    return count(picture, colour, picture.bounds());
}

// The smallest rectangle holding every pixel of `colour` inside `area` (empty when none).
inline gdi::Rect inked(const gdi::Surface& picture, gdi::Colour colour, gdi::Rect area) {
    gdi::Rect box{area.right, area.bottom, area.left, area.top};
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (picture.at(x, y) == colour) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box.empty() ? gdi::Rect{} : box;
}

inline gdi::Rect inked(const gdi::Surface& picture, gdi::Colour colour) {
    return inked(picture, colour, picture.bounds());
}

}  // namespace control_session
