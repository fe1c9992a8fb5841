/*
 * Holds the active window and carries out showing, hiding, minimizing, maximizing, moving and
 * sizing. ShowWindow combines setState, setVisible and activate. SetWindowPos updates the window's
 * normal rectangle or its icon position, repaints what changed, and reports the change with
 * WM_WINDOWPOSCHANGED. A window's procedure may destroy its window while it is being told of a
 * change, so the steps look the window up again after sending a message. activate keeps the focus
 * inside the active top-level window through focusFollowsActivation.
 */
#include "platform/user/windows/placement.h"

#include "platform/machine/host.h"
#include "platform/user/windows/focus.h"
#include "platform/user/windows/icon_titles.h"
#include "platform/user/windows/windows.h"

namespace user {

namespace {

// This handle may point to a window that has gone; currentActive filters that out.
HWND activeWindow = 0;

void journal(const host::JournalEntry& entry) {
    if (host::installed()) host::current().journal(entry);
}

POINT topLeft(const Window& window) {
    RECT rect = screenRect(window);
    // The top-left corner of the window on screen, compared before and after a change to tell
    // whether the window moved.
    return {rect.left, rect.top};
}

// Tells a window where it now is, as Windows did after every change of place.
void notifyPlaced(HWND handle, bool moved, bool sized) {
    Window* window = find(handle);
    // When neither place nor size changed, nothing is sent.
    if (!window || (!moved && !sized)) return;
    // A child's place is given in its parent's client area.
    RECT rect = isChild(*window) ? window->normal : screenRect(*window);
    // The flags mark what did not change; for example, a window that moved without resizing gets
    // SWP_NOSIZE.
    WINDOWPOS position{handle, 0, rect.left, rect.top,
                       static_cast<INT>(rect.right - rect.left),
                       static_cast<INT>(rect.bottom - rect.top),
                       static_cast<UINT>((moved ? 0 : SWP_NOMOVE) | (sized ? 0 : SWP_NOSIZE))};
    SendMessage(handle, WM_WINDOWPOSCHANGED, 0, FarPointer(&position));
}

// A window back from its icon has no picture left (see gdi/window_surfaces.h):
// it and every child are painted afresh, as Windows repainted a restored window.
void invalidateWithChildren(HWND handle) {
    // The window and each of its descendants are invalidated with erasing.
    InvalidateRect(handle, nullptr, TRUE);
    for (HWND child : childrenOf(handle)) invalidateWithChildren(child);
}

// Minimizes, maximizes or restores; returns true when the window changed state.
bool setState(HWND handle, LONG state) {
    Window* window = find(handle);
    // Callers pass a window that exists. The state is 0 for normal, or WS_MINIMIZE or WS_MAXIMIZE.
    LONG current = window->style & (WS_MINIMIZE | WS_MAXIMIZE);
    if (current == state) return false;
    window->style = (window->style & ~(WS_MINIMIZE | WS_MAXIMIZE)) | state;
    // The icon's position is chosen the first time the window is minimized and kept after that;
    // SetWindowPos on an icon can also set it.
    if ((state & WS_MINIMIZE) && !window->iconPlaced) {
        window->iconPosition = nextIconPosition(window->text);
        window->iconPlaced = true;
    }
    if (state & WS_MINIMIZE) {
        giveIconTitle(handle);
    } else {
        takeIconTitle(handle);
        // Only a window coming back from an icon is repainted whole; a change from maximized to
        // normal is not.
        if (current & WS_MINIMIZE) invalidateWithChildren(handle);
    }
    // For example, restoring from an icon gives SIZE_RESTORED, and the icon title is taken away.
    WPARAM kind = state & WS_MINIMIZE ? SIZE_MINIMIZED
                  : state & WS_MAXIMIZE ? SIZE_MAXIMIZED
                                        : SIZE_RESTORED;
    // A change of state is always reported as both a move and a resize.
    notifyPlaced(handle, true, true);
    RECT rect = screenRect(*find(handle));
    // The new width and height are packed into two 16-bit words.
    SendMessage(handle, WM_SIZE, kind,
                MAKELPARAM(static_cast<WORD>(rect.right - rect.left),
                           static_cast<WORD>(rect.bottom - rect.top)));
    return true;
}

}  // namespace

void setVisible(HWND handle, bool visible) {
    Window* window = find(handle);
    // Nothing happens when the visibility is already as asked, so WM_SHOWWINDOW is never sent
    // twice in a row.
    if (!window || isVisible(*window) == visible) return;
    if (!visible) {
        takeFocusFrom(handle);
        // Losing the focus may have been the end of it.
        window = find(handle);
        if (!window) return;
    }
    if (visible)
        window->style |= WS_VISIBLE;
    else
        window->style &= ~WS_VISIBLE;
    // WM_SHOWWINDOW is sent after the style changed, so IsWindowVisible already gives the new
    // answer during it.
    SendMessage(handle, WM_SHOWWINDOW, visible ? TRUE : FALSE, 0);
    if (!find(handle)) return;
    // What appears is drawn; where a child was, its parent shows again.
    if (visible)
        InvalidateRect(handle, nullptr, TRUE);
    else if (isChild(*window))
        InvalidateRect(window->parent, &window->normal, TRUE);
    // A hidden active window hands activation to the next candidate, or to none.
    if (!visible && activeWindow == handle) activate(nextActivatable(handle));
}

void activate(HWND handle) {
    // Activating the window that is already active sends nothing.
    if (handle == activeWindow) return;
    // Only top-level windows are ever active; a child's top-level window is.
    if (const Window* window = find(handle); window && isChild(*window)) return;
    HWND previous = activeWindow;
    activeWindow = handle;
    // The window going inactive hears of it while it still has the focus (a
    // dialog keeps its control for later), then the focus leaves it.
    if (previous && find(previous))
        SendMessage(previous, WM_ACTIVATE, 0, MAKELPARAM(handle, 0));
    // The focus is moved after the old window has been deactivated and before the new one hears of
    // its activation.
    focusFollowsActivation(handle);
    if (handle && find(handle)) {
        // The window is brought to the top first. WM_ACTIVATE then carries the other window in the
        // low word of lParam and 1 in the high word if the window is minimized.
        bringToTop(handle);
        SendMessage(handle, WM_ACTIVATE, 1,
                    MAKELPARAM(previous, isMinimized(*find(handle)) ? 1 : 0));
    }
}

HWND nextActivatable(HWND except) {
    // The first window in stacking order that is visible, not minimized and not disabled, skipping
    // `except`; 0 when there is none.
    for (HWND handle : stackingOrder()) {
        const Window* window = find(handle);
        if (handle == except || !window || !isVisible(*window)) continue;
        if (isMinimized(*window) || (window->style & WS_DISABLED)) continue;
        return handle;
    }
    return 0;
}

// A stored handle whose window has gone reads as 0.
HWND currentActive() { return activeWindow && find(activeWindow) ? activeWindow : 0; }

}  // namespace user

BOOL ShowWindow(HWND handle, INT cmdShow) {
    user::Window* window = user::find(handle);
    if (!window || handle == user::desktop()) return FALSE;
    user::journal(host::JournalEntry("window").text("op", "show").number("hwnd", handle).number(
        "cmd", cmdShow));
    // The result is whether the window was visible before the call, whatever command is given.
    BOOL wasVisible = user::isVisible(*window) ? TRUE : FALSE;
    switch (cmdShow) {
        case SW_HIDE:
            user::setVisible(handle, false);
            break;
        case SW_SHOWNORMAL:
        case SW_RESTORE:
            // SW_SHOWNORMAL and SW_RESTORE do the same: normal state, shown and activated.
            user::setState(handle, 0);
            user::setVisible(handle, true);
            user::activate(handle);
            break;
        case SW_SHOWNOACTIVATE:
            user::setState(handle, 0);
            user::setVisible(handle, true);
            break;
        case SW_SHOWMINIMIZED:
            user::setState(handle, WS_MINIMIZE);
            user::setVisible(handle, true);
            user::activate(handle);
            break;
        case SW_MINIMIZE:
            // The icon goes to the bottom of the screen and another window takes over.
            user::setState(handle, WS_MINIMIZE);
            user::setVisible(handle, true);
            // When no other window qualifies, activation is left where it was.
            if (HWND next = user::nextActivatable(handle)) user::activate(next);
            break;
        case SW_SHOWMINNOACTIVE:
            user::setState(handle, WS_MINIMIZE);
            user::setVisible(handle, true);
            break;
        case SW_SHOWMAXIMIZED:
            user::setState(handle, WS_MAXIMIZE);
            user::setVisible(handle, true);
            user::activate(handle);
            break;
        case SW_SHOW:
            // SW_SHOW keeps the minimized or maximized state as it is.
            user::setVisible(handle, true);
            user::activate(handle);
            break;
        case SW_SHOWNA:
            user::setVisible(handle, true);
            break;
        default:
            // Other commands change nothing, but they are still journaled and still report the
            // earlier visibility.
            break;
    }
    return wasVisible;
}

BOOL SetWindowPos(HWND handle, HWND insertAfter, INT x, INT y, INT cx, INT cy, UINT flags) {
    user::Window* window = user::find(handle);
    if (!window || handle == user::desktop()) return FALSE;
    user::journal(host::JournalEntry("window")
                      .text("op", "pos")
                      .number("hwnd", handle)
                      .number("after", static_cast<INT>(insertAfter))
                      .number("x", x)
                      .number("y", y)
                      .number("cx", cx)
                      .number("cy", cy)
                      .number("flags", flags));

    if (!(flags & SWP_NOZORDER)) {
        if (insertAfter == HWND_TOPMOST)
            user::setTopmost(handle, true);
        else if (insertAfter == HWND_NOTOPMOST)
            user::setTopmost(handle, false);
        else if (insertAfter == HWND_TOP)
            user::bringToTop(handle);
        else if (insertAfter == HWND_BOTTOM) {
            // Sending a window to the bottom also takes away its topmost status.
            user::setTopmost(handle, false);
            user::placeAfter(handle, HWND_BOTTOM);
        } else
            user::placeAfter(handle, insertAfter);
    }

    // The place and size before the change are kept so that moves, resizes and the area to repaint
    // can be worked out.
    POINT before = user::topLeft(*window);
    RECT beforeRect = user::screenRect(*window);
    RECT beforeNormal = window->normal;
    if (!(flags & SWP_NOMOVE)) {
        // Moving an icon moves only the icon; normal stays as it was, so the restored window comes
        // back where it was before.
        if (user::isMinimized(*window)) {
            window->iconPosition = {x, y};
            window->iconPlaced = true;
        } else {
            INT width = static_cast<INT>(window->normal.right - window->normal.left);
            INT height = static_cast<INT>(window->normal.bottom - window->normal.top);
            // A move keeps the width and height; for example, {10,10,110,60} moved to (50,40)
            // becomes {50,40,150,90}.
            window->normal = {x, y, static_cast<INT>(x + width), static_cast<INT>(y + height)};
        }
    }
    // cx and cy are the new width and height, measured from the left and top; an icon's size is
    // not changed.
    if (!(flags & SWP_NOSIZE) && !user::isMinimized(*window)) {
        window->normal.right = static_cast<INT>(window->normal.left + cx);
        window->normal.bottom = static_cast<INT>(window->normal.top + cy);
    }
    POINT after = user::topLeft(*window);
    RECT afterRect = user::screenRect(*window);
    bool moved = before.x != after.x || before.y != after.y;
    bool sized = (beforeRect.right - beforeRect.left) != (afterRect.right - afterRect.left) ||
                 (beforeRect.bottom - beforeRect.top) != (afterRect.bottom - afterRect.top);

    // Only a visible window is repainted. A child leaves its old area in the parent to be
    // repainted and is drawn afresh itself; a top-level window is repainted only when its size
    // changed.
    if ((moved || sized) && user::isVisible(*window)) {
        if (user::isChild(*window)) {
            InvalidateRect(window->parent, &beforeNormal, TRUE);
            InvalidateRect(handle, nullptr, TRUE);
        } else if (sized) {
            InvalidateRect(handle, nullptr, TRUE);
        }
    }
    // The window is hidden before it is shown, so with both flags it ends up visible.
    if (flags & SWP_HIDEWINDOW) user::setVisible(handle, false);
    if (flags & SWP_SHOWWINDOW) user::setVisible(handle, true);
    // Hiding it may have ended it (a window destroyed as it lost the focus).
    window = user::find(handle);
    if (!window) return TRUE;
    // A window that is moved or restacked becomes the active one unless told not to.
    if (!(flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) && user::isVisible(*window) &&
        !(window->style & WS_CHILD))
        user::activate(handle);
    // moved and sized were worked out before any hiding or showing, and are reported last.
    user::notifyPlaced(handle, moved, sized);
    return TRUE;
}

void GetWindowRect(HWND handle, RECT* rect) {
    if (!rect) return;
    const user::Window* window = user::find(handle);
    *rect = window ? user::screenRect(*window) : RECT{0, 0, 0, 0};
}

void UpdateWindow(HWND handle) {
    // Paints what waits to be painted now, the window before its children.
    const user::Window* window = user::find(handle);
    if (!window || !user::isVisible(*window)) return;
    // A window is painted before its children, and a window that is not visible stops the walk for
    // its whole subtree.
    if (user::needsPaint(*window)) SendMessage(handle, WM_PAINT, 0, 0);
    for (HWND child : user::childrenOf(handle)) UpdateWindow(child);
}

HWND GetDesktopWindow() { return user::desktop(); }

HWND GetActiveWindow() { return user::currentActive(); }

HWND SetActiveWindow(HWND handle) {
    HWND previous = user::currentActive();
    const user::Window* window = user::find(handle);
    // A refused window is not activated; the answer is still the window that was active before.
    if (!window || handle == user::desktop() || (window->style & WS_CHILD)) return previous;
    user::activate(handle);
    return previous;
}

HWND WindowFromPoint(POINT point) {
    for (HWND handle : user::stackingOrder()) {
        const user::Window* window = user::find(handle);
        if (!window || !user::isVisible(*window) || (window->style & WS_DISABLED)) continue;
        // The first visible, enabled window in stacking order that shows the point wins; when none
        // does, the answer is the desktop.
        if (user::showsAt(*window, point)) return handle;
    }
    return user::desktop();
}

BOOL IsWindowVisible(HWND handle) {
    const user::Window* window = user::find(handle);
    // An unknown handle gives FALSE.
    return window && user::isVisible(*window) ? TRUE : FALSE;
}

BOOL IsIconic(HWND handle) {
    const user::Window* window = user::find(handle);
    return window && user::isMinimized(*window) ? TRUE : FALSE;
}
