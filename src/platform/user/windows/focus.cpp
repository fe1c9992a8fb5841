/*
 * Keeps the one window that has the keyboard focus and moves it with a WM_KILLFOCUS then
 * WM_SETFOCUS pair. SetFocus first activates the target's top-level window, which keeps the focus
 * inside the active window. placement.cpp calls focusFollowsActivation when the active window
 * changes, and setVisible and DestroyWindow call takeFocusFrom. focusWindow forgets a focus whose
 * window has gone.
 */
#include "platform/user/windows/focus.h"

#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/windows/placement.h"
#include "platform/user/windows/windows.h"

namespace user {

namespace {

HWND focused = 0;

void moveFocus(HWND to) {
    HWND from = focused;
    if (from == to) return;
    // The new owner is recorded before any message is sent, so a procedure that calls SetFocus or
    // GetFocus in reply sees the new state.
    focused = to;
    if (from && find(from)) SendMessage(from, WM_KILLFOCUS, to, 0);
    // The killed window may have moved the focus on already.
    if (to && focused == to && find(to)) SendMessage(to, WM_SETFOCUS, from, 0);
    // The dialog manager hears of the move only if the focus is still on `to` after both messages.
    if (to && focused == to) dialogs::focusMoved(to);
}

}  // namespace

HWND focusWindow() {
    if (focused && !find(focused)) focused = 0;
    return focused;
}

bool isSelfOrDescendant(HWND ancestor, HWND window) {
    // The walk climbs through parents only while the window is a child, so it stops at the
    // top-level window.
    for (const Window* w = find(window); w; w = isChild(*w) ? find(w->parent) : nullptr)
        if (w->handle == ancestor) return true;
    return false;
}

void takeFocusFrom(HWND window) {
    if (focusWindow() && isSelfOrDescendant(window, focused)) moveFocus(0);
}

void focusFollowsActivation(HWND active) {
    if (focusWindow() && topLevelOf(focused) != active) moveFocus(0);
}

}  // namespace user

HWND SetFocus(HWND handle) {
    HWND previous = user::focusWindow();
    if (!handle) {
        user::moveFocus(0);
        return previous;
    }
    const user::Window* window = user::find(handle);
    // An unknown window or the desktop gets 0, and the focus stays where it was.
    if (!window || handle == user::desktop()) return 0;
    // A window inside a disabled one cannot take the keyboard.
    for (const user::Window* w = window; w; w = user::isChild(*w) ? user::find(w->parent) : nullptr)
        if (w->style & WS_DISABLED) return 0;
    HWND topLevel = user::topLevelOf(handle);
    if (topLevel != user::currentActive()) user::activate(topLevel);
    user::moveFocus(handle);
    return previous;
}

HWND GetFocus() { return user::focusWindow(); }
