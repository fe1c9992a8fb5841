// A combo box in the test program's window, the size of the Menu Editor's
// function field, worked by a script as a person would; and the same field in
// a dialog made from a template.  What the world saw when the script ended is
// kept for the test: the field's text and line, whether the list was down and
// where, the parent's notifications, and the screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../dialogs/dialog_test_program.h"
#include "control_session.h"
#include "platform/gdi/screen.h"
#include "platform/user/dialogs/dialog_manager.h"

namespace combo_box_fixture {

using control_session::kClientOnScreen;

constexpr WORD kId = 57;
constexpr WORD kOtherId = 9;  // a field beside it, to take the focus away
// 123 by 77 dialog units in pixels.
constexpr int kWidth = 215, kHeight = 154;
constexpr int kFieldHeight = 24;  // the font's 16 pixels and 8
constexpr int kListHeight = kHeight - kFieldHeight;
constexpr int kLineHeight = 16;
constexpr int kButtonWidth = 17;
constexpr int kScreenWidth = 640, kScreenHeight = 480;

constexpr LONG kDropDown = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_GROUP | WS_TABSTOP;
constexpr LONG kDropDownList = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;

inline const std::vector<std::string> kFruit = {"Apple", "Banana", "Cherry", "Coconut", "Date"};

// As many lines as the Menu Editor puts in its field: more than the list shows.
inline std::vector<std::string> manyLines() {
    std::vector<std::string> lines;
    for (int i = 0; i < 24; ++i) lines.push_back("Function " + std::to_string(i));
    return lines;
}

struct Combo {
    LONG style = kDropDown;
    std::vector<std::string> lines = kFruit;
    int x = 20, y = 20;         // in the window's client area
    LRESULT selected = CB_ERR;  // the line the program chose first
    bool focused = false;       // given the focus by the program, as a dialog does
    std::function<void(HWND combo)> prepare = {};  // further requests of the program
    // A request of the program once the script has run and the screen shows
    // its outcome; the combo box is looked at again after it.
    std::function<void(HWND combo)> later = {};
};

// Where the field is on the screen.
inline gdi::Rect fieldOnScreen(const Combo& combo = {}) {
    int left = kClientOnScreen.x + combo.x, top = kClientOnScreen.y + combo.y;
    return {left, top, left + kWidth, top + kFieldHeight};
}

inline std::string point(int x, int y) { return std::to_string(x) + " " + std::to_string(y); }

// Screen points, as the script names them.
// The button at the right end of the field.
inline std::string onButton(const Combo& combo = {}) {
    gdi::Rect field = fieldOnScreen(combo);
    return point(field.right - kButtonWidth / 2, field.top + kFieldHeight / 2);
}
// The field's text, left of the button.
inline std::string onField(const Combo& combo = {}) {
    gdi::Rect field = fieldOnScreen(combo);
    return point(field.left + 30, field.top + kFieldHeight / 2);
}
// A point of the list dropped below the field, in the list's own coordinates.
inline std::string onList(int x, int y, const Combo& combo = {}) {
    gdi::Rect field = fieldOnScreen(combo);
    return point(field.left + x, field.bottom + y);
}
// The row'th line the dropped list shows (inside its border).
inline std::string onRow(int row, const Combo& combo = {}) {
    return onList(40, 1 + row * kLineHeight + kLineHeight / 2, combo);
}
// The other field, to the right of the combo box.
inline std::string onOther() { return point(kClientOnScreen.x + 300, kClientOnScreen.y + 30); }

inline std::string click(const std::string& at) { return "click LBUTTON " + at + "\n"; }
// The left button pressed at one point and let go at another.
inline std::string drag(const std::string& from, const std::string& to) {
    return "cursor " + from + "\ndown LBUTTON\ncursor " + to + "\nup LBUTTON\n";
}

struct Ending {
    std::vector<std::string> lines;  // CB_GETLBTEXT of each line
    std::string text;                // the field's text (WM_GETTEXT)
    LRESULT selection = CB_ERR;
    bool dropped = false;      // CB_GETDROPPEDSTATE
    DWORD editSelection = 0;   // CB_GETEDITSEL
    bool listShown = false;    // the list's window is on the screen
    RECT list{};               // where it is
    LRESULT listTop = LB_ERR;  // the first line it shows
    RECT field{};              // where the combo box is
    std::vector<UINT> codes;   // the combo box's notifications to its parent, in order
    gdi::Surface screen;
};

inline std::string textOf(HWND window) {
    char buffer[256] = {};
    GetWindowText(window, buffer, sizeof buffer);
    return buffer;
}

// The list a combo box drops down: the pop-up window it owns.
inline HWND listOf(HWND combo) {
    for (HWND window : user::allWindows())
        if (window != combo && GetWindow(window, GW_OWNER) == combo) return window;
    return 0;
}

inline std::vector<std::string> linesOf(HWND combo) {
    std::vector<std::string> lines;
    LRESULT count = SendMessage(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        char buffer[256] = {};
        SendMessage(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), FarPointer(buffer));
        lines.emplace_back(buffer);
    }
    return lines;
}

inline void fill(HWND combo, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        SendMessage(combo, CB_ADDSTRING, 0, FarPointer(line.c_str()));
}

// Runs "start" and `script` with the combo box made and filled, and looks at
// it once the script has run.
inline Ending run(const Combo& combo, const std::string& script) {
    Ending ending;
    control_session::Options options;
    options.controls = {{"ComboBox", "", combo.style, combo.x, combo.y, kWidth, kHeight, kId},
                        {"Edit", "", WS_BORDER, 290, 20, 100, 24, kOtherId}};
    options.redWindow = true;
    options.script = script + control_session::kLook + (combo.later ? control_session::kLook : "");
    options.setUp = [&combo](control_session::Session& session) {
        HWND box = session[kId];
        fill(box, combo.lines);
        if (combo.selected != CB_ERR)
            SendMessage(box, CB_SETCURSEL, static_cast<WPARAM>(combo.selected), 0);
        if (combo.focused) SetFocus(box);
        if (combo.prepare) combo.prepare(box);
    };
    bool asked = false;
    options.look = [&ending, &combo, &asked](control_session::Session& session) {
        HWND box = session[kId];
        if (combo.later && !asked) {
            asked = true;
            combo.later(box);
            return;
        }
        ending.lines = linesOf(box);
        ending.text = textOf(box);
        ending.selection = SendMessage(box, CB_GETCURSEL, 0, 0);
        ending.dropped = SendMessage(box, CB_GETDROPPEDSTATE, 0, 0) != FALSE;
        ending.editSelection = static_cast<DWORD>(SendMessage(box, CB_GETEDITSEL, 0, 0));
        HWND list = listOf(box);
        ending.listShown = list && IsWindowVisible(list);
        GetWindowRect(list, &ending.list);
        ending.listTop = SendMessage(list, LB_GETTOPINDEX, 0, 0);
        GetWindowRect(box, &ending.field);
        // What the parent heard up to now, and not the closing of the window.
        ending.codes.clear();
        for (const auto& seen : test_program::seenOf(WM_COMMAND))
            if (seen.window == session.window && seen.wParam == kId)
                ending.codes.push_back(HIWORD(static_cast<DWORD>(seen.lParam)));
        ending.screen = gdi::composeScreen(kScreenWidth, kScreenHeight);
    };
    control_session::run(options);
    return ending;
}

// ------------------------------------------------------------ in a dialog

// The Menu Editor's function field, the first tab stop, with OK and Cancel.
inline constexpr char kDialog[] = R"(
Function DIALOG 10, 10, 290, 120
STYLE WS_POPUP | WS_CAPTION | WS_SYSMENU
CAPTION "Menu Item"
BEGIN
    LTEXT "&Function:", -1, 110, 87, 44, 8
    CONTROL "", 57, "ComboBox", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_GROUP | WS_TABSTOP, 157, 85, 123, 77
    DEFPUSHBUTTON "OK", 1, 4, 4, 50, 14, WS_GROUP | WS_TABSTOP
    PUSHBUTTON "Cancel", 2, 4, 22, 50, 14, WS_TABSTOP
END
)";

struct DialogEnding {
    INT result = 0;
    std::vector<UINT> codes;  // the combo box's notifications to the dialog, in order
    testing_support::Journal journal;
};

inline DialogEnding& dialogEnding() {
    static DialogEnding ending;
    return ending;
}

inline BOOL dialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG:
            fill(GetDlgItem(dialog, kId), kFruit);
            return TRUE;
        case WM_COMMAND: {
            auto code = static_cast<UINT>(HIWORD(static_cast<DWORD>(lParam)));
            if (wParam == kId) dialogEnding().codes.push_back(code);
            if ((wParam == IDOK || wParam == IDCANCEL) && code == BN_CLICKED)
                EndDialog(dialog, static_cast<INT>(wParam));
            return TRUE;
        }
        default:
            return FALSE;
    }
}

// Runs the script with the dialog open from the start.
inline DialogEnding runDialog(const std::string& script) {
    static const res::DialogTemplate& functionDialog = dialog_test::templateNamed(kDialog);
    dialogEnding() = {};
    testing_support::TemporaryDirectory windows;
    test_program::state().onMessage = [](HWND window, UINT message, WPARAM,
                                         LPARAM) -> std::optional<LRESULT> {
        if (message != WM_USER) return std::nullopt;
        dialogEnding().result = user::dialogs::run(functionDialog, 0, window, dialogProc, 0);
        return 0;
    };
    auto outcome = test_program::run("start\n" + script, windows.path(),
                                     [](HWND window) { PostMessage(window, WM_USER, 0, 0); });
    dialogEnding().journal = outcome.journal;
    return dialogEnding();
}

// The dialog's state as each `dlg-dump` wrote it, while the dialog was open.
inline testing_support::Journal dumps(const DialogEnding& ending) {
    return testing_support::select(ending.journal, {{"ev", std::string("dialog-state")}});
}

}  // namespace combo_box_fixture
