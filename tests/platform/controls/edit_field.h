// An edit field in the test program's window, driven by a script, and what the
// world saw of it when the script ended: its text, its selection, what its
// parent was told, and how it looked.
#pragma once

#include <cctype>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/text/font.h"
#include "platform/gdi/frame.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/window_surfaces.h"
#include "platform/test_program.h"
#include "platform/user/windows/windows.h"
#include "support/session.h"

namespace edit_field {

constexpr WORD kId = 42;
// The field sits 10, 10 into the test window's client area, which starts at
// screen 104, 123.
constexpr int kScreenLeft = 114;
constexpr int kScreenTop = 133;
// Its text starts inside a 1-pixel border and a 2-pixel margin.
constexpr int kTextLeft = 3;

struct Field {
    LONG style = WS_BORDER | ES_AUTOHSCROLL;
    const char* text = "";
    int width = 150;
    int height = 24;
    // Given the focus by the program, as a dialog does, rather than by a click.
    bool focused = false;
    // Further requests of the program once the field exists.
    std::function<void(HWND field)> setup;
    // Called for every message the window gets while the script runs.
    std::function<void(HWND field, UINT message, WPARAM, LPARAM)> onParentMessage;
};

struct Notification {
    WORD code;
    std::string text;  // the field's text as the parent read it then
};

struct Outcome {
    std::string text;
    WORD start = 0;
    WORD end = 0;
    std::vector<Notification> notifications;
    gdi::Surface picture;  // the field, as it was on the screen
    testing_support::Journal journal;

    std::vector<WORD> codes() const {
        std::vector<WORD> result;
        for (const auto& n : notifications) result.push_back(n.code);
        return result;
    }
};

inline std::string textOf(HWND field) {
    char buffer[512] = {};
    GetWindowText(field, buffer, sizeof buffer);
    return buffer;
}

// Starts the program, with the field in its window, and runs the script; the
// end of the script closes the window.
inline Outcome run(const std::string& script, const Field& field = {}) {
    Outcome outcome;
    testing_support::TemporaryDirectory windows;
    auto result = test_program::run("start\n" + script + "\n", windows.path(), [&](HWND window) {
        HWND edit = CreateWindow("Edit", field.text, WS_CHILD | WS_VISIBLE | field.style, 10, 10,
                                 static_cast<INT>(field.width), static_cast<INT>(field.height),
                                 window, kId, 0, nullptr);
        ASSERT_NE(edit, 0);
        bool closing = false;
        test_program::state().onMessage = [&outcome, &field, edit, window, closing](
                                              HWND hwnd, UINT message, WPARAM wParam,
                                              LPARAM lParam) mutable -> std::optional<LRESULT> {
            if (hwnd != window || closing) return std::nullopt;
            if (field.onParentMessage) field.onParentMessage(edit, message, wParam, lParam);
            if (message == WM_COMMAND && wParam == kId &&
                LOWORD(static_cast<DWORD>(lParam)) == edit)
                outcome.notifications.push_back({HIWORD(static_cast<DWORD>(lParam)), textOf(edit)});
            if (message == WM_CLOSE) {
                closing = true;
                outcome.text = textOf(edit);
                auto selection = static_cast<DWORD>(SendMessage(edit, EM_GETSEL, 0, 0));
                outcome.start = LOWORD(selection);
                outcome.end = HIWORD(selection);
                gdi::Rect client = gdi::clientArea(*user::find(window));
                RECT r;
                GetClientRect(edit, &r);
                outcome.picture = gdi::existingWindowSurface(window)->crop(
                    {client.left + 10, client.top + 10, client.left + 10 + r.right,
                     client.top + 10 + r.bottom});
            }
            return std::nullopt;
        };
        if (field.focused) SetFocus(edit);
        if (field.setup) field.setup(edit);
    });
    outcome.journal = result.journal;
    return outcome;
}

// The screen point on the field's line where `before`, from the start of the
// text, ends: a click there puts the caret after it.
inline std::string at(std::string_view before, const Field& field = {}) {
    int x = kScreenLeft + kTextLeft + gdi::textWidth(before);
    int y = kScreenTop + field.height / 2;
    return std::to_string(x) + " " + std::to_string(y);
}

// A case's description as the name of a parameterized test.
inline std::string testName(std::string_view description) {
    std::string name;
    bool upper = true;
    for (char c : description) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

inline int count(const gdi::Surface& surface, gdi::Colour colour, gdi::Rect area) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) n += surface.at(x, y) == colour;
    return n;
}

}  // namespace edit_field
