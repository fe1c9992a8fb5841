// A list box as a child of the test program's window, run through a scripted
// session: what the session ended with (selection, top line, the parent's
// notifications, the picture of the list) is kept for the test to check.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/gdi/window_surfaces.h"
#include "platform/test_program.h"

namespace list_box_fixture {

constexpr WORD kListId = 7;
// In the parent's client area, which starts at the screen point 104,123.
constexpr int kLeft = 10, kTop = 10, kWidth = 120, kHeight = 82;
constexpr int kLineHeight = 16;

constexpr LONG kStandard = WS_BORDER | WS_VSCROLL | LBS_NOTIFY;

inline const std::vector<std::string> kFruit = {"Apple", "Banana", "Cherry",   "Date",
                                                "Elder", "Fig",    "Grape",    "Honeydew",
                                                "Kiwi",  "Lemon",  "Lime",     "Mango"};

// A point of the list (its own coordinates) as the script names it on the screen.
inline std::string at(int x, int y) {
    return std::to_string(104 + kLeft + x) + " " + std::to_string(123 + kTop + y);
}
// The middle of the row'th line shown in a bordered list.
inline std::string onRow(int row) { return at(40, 1 + row * kLineHeight + kLineHeight / 2); }

struct Size {
    int width = kWidth;
    int height = kHeight;
};

struct Ending {
    LRESULT selection = LB_ERR;
    LRESULT top = LB_ERR;
    bool focused = false;
    std::vector<UINT> codes;  // the list's notifications to its parent, in order
    gdi::Surface picture;     // the list as the screen showed it
};

// Runs "start" and `script` with the list made (style beyond WS_CHILD |
// WS_VISIBLE, 120 x 82 unless told), filled with `lines`, and `prepare` run on
// it; the ending is taken as the session closes the program.
inline Ending runList(LONG style, const std::vector<std::string>& lines, const std::string& script,
                      const std::function<void(HWND)>& prepare = {}, Size size = {}) {
    testing_support::TemporaryDirectory windows;
    Ending ending;
    test_program::run("start\n" + script, windows.path(), [&](HWND parent) {
        SetWindowPos(parent, 0, 100, 100, 300, 240, SWP_NOZORDER);
        HWND list = CreateWindow("ListBox", "", WS_CHILD | WS_VISIBLE | style, kLeft, kTop,
                                 size.width, size.height, parent, kListId, 0, nullptr);
        ASSERT_NE(list, 0);
        for (const std::string& line : lines)
            SendMessage(list, LB_ADDSTRING, 0, FarPointer(line.c_str()));
        if (prepare) prepare(list);
        test_program::state().onMessage = [&ending, parent, list](
                                              HWND window, UINT message, WPARAM,
                                              LPARAM) -> std::optional<LRESULT> {
            if (window != parent || message != WM_CLOSE) return std::nullopt;
            ending.selection = SendMessage(list, LB_GETCURSEL, 0, 0);
            ending.top = SendMessage(list, LB_GETTOPINDEX, 0, 0);
            ending.focused = GetFocus() == list;
            for (const test_program::Seen& seen : test_program::seenOf(WM_COMMAND))
                if (seen.wParam == kListId && LOWORD(static_cast<DWORD>(seen.lParam)) == list)
                    ending.codes.push_back(HIWORD(static_cast<DWORD>(seen.lParam)));
            RECT inner{}, outer{};
            GetWindowRect(list, &inner);
            GetWindowRect(parent, &outer);
            if (const gdi::Surface* surface = gdi::existingWindowSurface(parent))
                ending.picture = surface->crop({inner.left - outer.left, inner.top - outer.top,
                                                inner.right - outer.left, inner.bottom - outer.top});
            return std::nullopt;
        };
    });
    return ending;
}

// The list made and handed to `use` inside a session, for the program's messages.
inline void withList(LONG style, const std::vector<std::string>& lines,
                     const std::function<void(HWND)>& use) {
    runList(style, lines, "", use);
}

// ------------------------------------------------------------ reading pictures

inline int countOf(const gdi::Surface& picture, gdi::Colour colour, const gdi::Rect& area) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) n += picture.at(x, y) == colour;
    return n;
}

// Where a line's band is in a bordered list, `row` lines from the top of the view.
inline gdi::Rect band(int row, int right) {
    return {1, 1 + row * kLineHeight, right, 1 + (row + 1) * kLineHeight};
}

}  // namespace list_box_fixture
