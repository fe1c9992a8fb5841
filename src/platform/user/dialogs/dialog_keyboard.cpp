// The dialog keyboard: Tab and Shift+Tab through the tab stops, arrows within a
// group, Enter for the default button, Escape for Cancel, and '&' mnemonics.
#include <cctype>
#include <string>

#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/input/input.h"
#include "platform/user/menus/menu_bar.h"
#include "platform/user/menus/menu_text.h"
#include "platform/user/windows/windows.h"

namespace {

using user::dialogs::OpenDialog;

bool takesFocus(HWND control) {
    const user::Window* window = user::find(control);
    return window && user::isVisible(*window) && !(window->style & WS_DISABLED);
}

LONG styleOf(HWND control) { return user::find(control) ? user::find(control)->style : 0; }

UINT dialogCode(HWND control, MSG* msg) {
    return static_cast<UINT>(SendMessage(control, WM_GETDLGCODE, 0, FarPointer(msg)));
}

// The dialog's direct child that holds `window` (a combo box for its edit part).
HWND controlHolding(HWND dialog, HWND window) {
    const user::Window* record = user::find(window);
    while (record && user::isChild(*record) && record->parent != dialog)
        record = user::find(record->parent);
    return record && record->parent == dialog ? record->handle : 0;
}

// Walks the dialog's children from `from` (exclusive) in creation order or back,
// round to the start, and returns the first that `accept` takes.
template <typename Accept>
HWND walk(HWND dialog, HWND from, bool backwards, Accept accept) {
    auto children = user::childrenOf(dialog);
    if (children.empty()) return 0;
    auto count = static_cast<long>(children.size());
    long start = -1;
    for (long i = 0; i < count; ++i)
        if (children[static_cast<size_t>(i)] == from) start = i;
    if (start < 0) start = backwards ? 0 : count - 1;
    for (long step = 1; step <= count; ++step) {
        long i = backwards ? (start - step + count * 2) % count : (start + step) % count;
        HWND candidate = children[static_cast<size_t>(i)];
        if (accept(candidate)) return candidate;
    }
    return 0;
}

char mnemonicOf(const std::string& text) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(user::menus::mnemonicOf(text))));
}

void pressButton(HWND dialog, INT id) {
    HWND button = GetDlgItem(dialog, id);
    if (button && !IsWindowEnabled(button)) return;
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id),
                MAKELPARAM(button, static_cast<WORD>(BN_CLICKED)));
}

// A button is clicked the way the Space bar clicks it.
void clickWithSpace(HWND button) {
    SendMessage(button, WM_KEYDOWN, VK_SPACE, 1);
    SendMessage(button, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0000001));
}

// The control whose text underlines `key`: a button is pressed, a static's
// next control takes the focus.
bool mnemonic(OpenDialog& open, char key) {
    key = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
    HWND dialog = open.window;
    HWND from = controlHolding(dialog, GetFocus());
    HWND found = walk(dialog, from, false, [&](HWND control) {
        // A static's mnemonic counts even when it is disabled; a hidden control's never.
        const user::Window* window = user::find(control);
        if (!window || !user::isVisible(*window)) return false;
        if ((SendMessage(control, WM_GETDLGCODE, 0, 0) & DLGC_STATIC) && (styleOf(control) & SS_NOPREFIX))
            return false;
        return mnemonicOf(window->text) == key;
    });
    if (!found) return false;
    UINT code = dialogCode(found, nullptr);
    if (code & DLGC_STATIC) {
        HWND next = walk(dialog, found, false, takesFocus);
        if (next) user::dialogs::focusControl(open, next);
        return true;
    }
    if (!takesFocus(found)) return false;
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
        pressButton(dialog, GetDlgCtrlID(found));
    } else if (code & DLGC_BUTTON) {
        user::dialogs::focusControl(open, found);
        clickWithSpace(found);
    } else {
        user::dialogs::focusControl(open, found);
    }
    return true;
}

bool keyDown(OpenDialog& open, MSG* msg) {
    HWND dialog = open.window;
    HWND focus = GetFocus();
    UINT code = focus ? dialogCode(focus, msg) : 0;
    bool shift = GetKeyState(VK_SHIFT) & 0x8000;
    switch (msg->wParam) {
        case VK_TAB: {
            if (code & (DLGC_WANTTAB | DLGC_WANTALLKEYS)) return false;
            HWND next = GetNextDlgTabItem(dialog, controlHolding(dialog, focus), shift ? TRUE : FALSE);
            if (next) user::dialogs::focusControl(open, next);
            return true;
        }
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN: {
            if (code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS)) return false;
            bool back = msg->wParam == VK_LEFT || msg->wParam == VK_UP;
            HWND next = GetNextDlgGroupItem(dialog, controlHolding(dialog, focus), back ? TRUE : FALSE);
            if (!next || next == controlHolding(dialog, focus)) return true;
            user::dialogs::focusControl(open, next);
            // Moving onto a radio button chooses it.
            if (dialogCode(next, nullptr) & DLGC_RADIOBUTTON) clickWithSpace(next);
            return true;
        }
        case VK_RETURN: {
            if (code & DLGC_WANTALLKEYS) return false;
            if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
                pressButton(dialog, GetDlgCtrlID(focus));
            } else {
                auto defaultId = static_cast<DWORD>(SendMessage(dialog, DM_GETDEFID, 0, 0));
                pressButton(dialog, HIWORD(defaultId) == DC_HASDEFID
                                        ? static_cast<INT>(LOWORD(defaultId))
                                        : IDOK);
            }
            return true;
        }
        case VK_ESCAPE:
            if (code & DLGC_WANTALLKEYS) return false;
            pressButton(dialog, IDCANCEL);
            return true;
        default:
            return false;
    }
}

// The character an Alt+key stands for, for mnemonics.
char characterOfKey(WPARAM key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return static_cast<char>(key);
    return 0;
}

}  // namespace

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
    return walk(dialog, control, previous != FALSE, [](HWND candidate) {
        return takesFocus(candidate) && (styleOf(candidate) & WS_TABSTOP);
    });
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
    auto children = user::childrenOf(dialog);
    size_t at = 0;
    while (at < children.size() && children[at] != control) ++at;
    if (at == children.size()) return 0;
    // The group runs from the control that starts it up to the next that starts another.
    size_t first = at;
    while (first > 0 && !(styleOf(children[first]) & WS_GROUP)) --first;
    size_t last = at + 1;
    while (last < children.size() && !(styleOf(children[last]) & WS_GROUP)) ++last;
    size_t size = last - first;
    for (size_t step = 1; step < size; ++step) {
        size_t offset = at - first;
        size_t i = first + (previous ? (offset + size - step) % size : (offset + step) % size);
        if (takesFocus(children[i])) return children[i];
    }
    return control;
}

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
    if (!msg || !IsWindow(dialog)) return FALSE;
    if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
    OpenDialog* open = user::dialogs::findOpen(dialog);
    if (!open) return FALSE;
    switch (msg->message) {
        case WM_KEYDOWN:
            return keyDown(*open, msg) ? TRUE : FALSE;
        case WM_CHAR: {
            HWND focus = GetFocus();
            if (focus && (dialogCode(focus, msg) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS))) return FALSE;
            auto character = static_cast<char>(msg->wParam);
            if (character == '\t' || character == '\r' || character == 0x1B) return TRUE;
            // A character beyond ASCII comes as its UTF-8 bytes one by one:
            // a byte of one is no mnemonic (ü would press "&Öffnen", whose
            // first byte it shares).
            if (static_cast<unsigned char>(character) >= 0x80) return FALSE;
            return mnemonic(*open, character) ? TRUE : FALSE;
        }
        case WM_SYSKEYDOWN: {
            char character = characterOfKey(msg->wParam);
            if (!character) return FALSE;
            if (mnemonic(*open, character)) return TRUE;
            // Alt and a title's letter drops down that menu of the dialog's bar.
            auto title = user::menu_bar::titleForKey(dialog, character);
            if (!title) return FALSE;
            user::menu_bar::openTitle(dialog, *title);
            return TRUE;
        }
        default:
            return FALSE;
    }
}
