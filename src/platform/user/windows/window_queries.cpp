// What a program asks of a window and its family, and the window's enabled state.
#include <algorithm>

#include "platform/user/windows/focus.h"
#include "platform/user/windows/windows.h"

HWND GetParent(HWND handle) {
    const user::Window* window = user::find(handle);
    return window ? window->parent : 0;
}

// GW_CHILD gives the earliest-created child, because childrenOf sorts by creation count; the
// sibling relations answer only for child windows, and a top-level window gets 0 for them.
HWND GetWindow(HWND handle, UINT relation) {
    const user::Window* window = user::find(handle);
    if (!window) return 0;
    if (relation == GW_CHILD) {
        auto children = user::childrenOf(handle);
        return children.empty() ? 0 : children.front();
    }
    // For a top-level window the parent field serves as its owner; a child has no owner and gets
    // 0.
    if (relation == GW_OWNER) return user::isChild(*window) ? 0 : window->parent;
    if (!user::isChild(*window)) return 0;
    auto siblings = user::childrenOf(window->parent);
    auto at = std::find(siblings.begin(), siblings.end(), handle);
    // The list always contains the window itself, so front and back exist and `at` is a real
    // position; with siblings {A, B, C}, GW_HWNDNEXT of C and GW_HWNDPREV of A both give 0.
    switch (relation) {
        case GW_HWNDFIRST: return siblings.front();
        case GW_HWNDLAST: return siblings.back();
        case GW_HWNDNEXT: return at + 1 < siblings.end() ? *(at + 1) : 0;
        case GW_HWNDPREV: return at > siblings.begin() ? *(at - 1) : 0;
        default: return 0;
    }
}

BOOL IsChild(HWND parent, HWND handle) {
    // A window is not its own child: when both handles are the same, the answer is FALSE before
    // the descendant test is considered.
    return handle != parent && user::isSelfOrDescendant(parent, handle) ? TRUE : FALSE;
}

INT GetDlgCtrlID(HWND handle) {
    const user::Window* window = user::find(handle);
    // Only child windows carry a control ID; a top-level window answers 0.
    return window && user::isChild(*window) ? static_cast<INT>(window->id) : 0;
}

LONG GetWindowLong(HWND handle, INT index) {
    const user::Window* window = user::find(handle);
    if (!window) return 0;
    if (index == GWL_STYLE) return window->style;
    if (index == GWL_EXSTYLE) return static_cast<LONG>(window->exStyle);
    return 0;
}

LONG SetWindowLong(HWND handle, INT index, LONG value) {
    user::Window* window = user::find(handle);
    if (!window) return 0;
    // The old value is read before the write so that it can be handed back; any index other than
    // GWL_STYLE or GWL_EXSTYLE changes nothing and returns 0.
    LONG previous = GetWindowLong(handle, index);
    if (index == GWL_STYLE) window->style = value;
    if (index == GWL_EXSTYLE) window->exStyle = static_cast<DWORD>(value);
    return previous;
}

WORD GetWindowWord(HWND handle, INT index) {
    const user::Window* window = user::find(handle);
    if (!window) return 0;
    if (index == GWW_ID) return window->id;
    if (index == GWW_HINSTANCE) return window->instance;
    return 0;
}

void GetClientRect(HWND handle, RECT* rect) {
    // A null rect is left alone; an unknown handle yields the empty rectangle from clientRect.
    if (rect) *rect = user::clientRect(handle);
}

void ClientToScreen(HWND handle, POINT* point) {
    if (!point || !user::find(handle)) return;
    // ScreenToClient subtracts the same origin, so the two calls undo each other: with a client
    // origin of (100,40), the point (5,5) becomes (105,45).
    POINT origin = user::clientOrigin(handle);
    point->x = static_cast<INT>(point->x + origin.x);
    point->y = static_cast<INT>(point->y + origin.y);
}

void ScreenToClient(HWND handle, POINT* point) {
    if (!point || !user::find(handle)) return;
    POINT origin = user::clientOrigin(handle);
    point->x = static_cast<INT>(point->x - origin.x);
    point->y = static_cast<INT>(point->y - origin.y);
}

BOOL MoveWindow(HWND handle, INT x, INT y, INT width, INT height, BOOL) {
    // The repaint flag is ignored; the move goes through SetWindowPos and keeps the stacking order
    // and the active window as they are.
    return SetWindowPos(handle, 0, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL EnableWindow(HWND handle, BOOL enable) {
    user::Window* window = user::find(handle);
    if (!window || handle == user::desktop()) return FALSE;
    BOOL wasDisabled = (window->style & WS_DISABLED) ? TRUE : FALSE;
    // The result is the earlier disabled state, not success. Asking for the state a window already
    // has sends nothing: for example, enabling an enabled window returns FALSE here.
    if (wasDisabled == !enable) return wasDisabled;
    if (!enable) {
        user::takeFocusFrom(handle);
        // Losing the focus may have been the end of it.
        window = user::find(handle);
        // If the window was destroyed while losing the focus, the style is left untouched and no
        // WM_ENABLE is sent.
        if (!window) return wasDisabled;
    }
    if (enable)
        window->style &= ~WS_DISABLED;
    else
        window->style |= WS_DISABLED;
    // WM_ENABLE is sent after the style bit changes, so a handler that calls IsWindowEnabled
    // already sees the new state.
    SendMessage(handle, WM_ENABLE, enable ? TRUE : FALSE, 0);
    // Controls look different when disabled; a top-level window does not.
    if (user::isChild(*window)) InvalidateRect(handle, nullptr, TRUE);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND handle) {
    const user::Window* window = user::find(handle);
    return window && !(window->style & WS_DISABLED) ? TRUE : FALSE;
}

// The point is in the parent's client coordinates. A point outside the client area gives 0, and a
// point over no child gives the parent itself. Children are tried in creation order, so the oldest
// of any overlapping children wins; hidden and disabled children are not skipped.
HWND ChildWindowFromPoint(HWND parent, POINT point) {
    const user::Window* window = user::find(parent);
    if (!window) return 0;
    RECT client = user::clientRect(parent);
    if (point.x < client.left || point.x >= client.right || point.y < client.top ||
        point.y >= client.bottom)
        return 0;
    for (HWND child : user::childrenOf(parent)) {
        const RECT& r = user::find(child)->normal;
        if (point.x >= r.left && point.x < r.right && point.y >= r.top && point.y < r.bottom)
            return child;
    }
    return parent;
}
