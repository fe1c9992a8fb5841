// What a window does with a message its own procedure leaves alone.
#include <cstring>
#include <utility>

#include "platform/gdi/frame.h"
#include "platform/user/session/desktop_commands.h"
#include "platform/user/menus/menu_bar.h"
#include "platform/user/menus/menu_tracking.h"
#include "platform/user/menus/menus.h"
#include "platform/user/windows/window_moving.h"
#include "platform/user/windows/windows.h"

namespace {

// Sorts a screen point into nowhere, client, menu bar, border, caption or system-menu box, testing
// them in that order, so the client area wins over every frame part.
LRESULT hitTest(HWND handle, LPARAM screenPoint) {
    const user::Window* window = user::find(handle);
    if (!window) return HTNOWHERE;
    // An icon is all caption: it is dragged, clicked for its menu, double-clicked to open.
    if (user::isMinimized(*window)) return HTCAPTION;
    RECT rect = user::screenRect(*window);
    // The point is packed with x in the low word and y in the high word.
    auto x = static_cast<INT>(LOWORD(static_cast<DWORD>(screenPoint)));
    auto y = static_cast<INT>(HIWORD(static_cast<DWORD>(screenPoint)));
    bool inside = x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom;
    if (!inside) return HTNOWHERE;
    POINT origin = user::clientOrigin(handle);
    RECT client = user::clientRect(handle);
    // cx and cy are measured from the client area's origin, so a negative cy lies above the client
    // area, where the menu bar and caption are.
    int cx = x - origin.x, cy = y - origin.y;
    if (cx >= 0 && cy >= 0 && cx < client.right && cy < client.bottom) return HTCLIENT;
    // The menu bar is the band of kHeight pixels just above the client area (cy from -kHeight to
    // -1), and only a top-level window with a menu bar has one.
    if (window->menuBar && !user::isChild(*window) && cy < 0 && cy >= -user::menu_bar::kHeight)
        return HTMENU;
    // WS_CAPTION is two style bits and both must be set. A child window, or a point beside or
    // below the client area, counts as border.
    if ((window->style & WS_CAPTION) != WS_CAPTION || user::isChild(*window) || cy >= 0)
        return HTBORDER;
    // Above the client area is the caption, its system-menu box at the left.
    bool onMenuBox = (window->style & WS_SYSMENU) && cx < gdi::kSystemMenuBoxWidth;
    return onMenuBox ? HTSYSMENU : HTCAPTION;
}

POINT pointOf(LPARAM lParam) {
    return {static_cast<INT>(LOWORD(static_cast<DWORD>(lParam))),
            static_cast<INT>(HIWORD(static_cast<DWORD>(lParam)))};
}

// The system menu drops down from the box at the caption's left end.
void openSystemMenuBelowBox(HWND handle) {
    user::menus::trackFromSystemMenuBox(GetSystemMenu(handle, FALSE), user::clientOrigin(handle),
                                        handle);
}

LRESULT systemCommand(HWND handle, WPARAM command) {
    // The four low bits of a system command are left to the system, so they are masked off before
    // the command is matched; SC_CLOSE with a low bit set still closes.
    switch (command & 0xFFF0) {
        case SC_CLOSE:
            SendMessage(handle, WM_CLOSE, 0, 0);
            break;
        case SC_MOVE:
            user::moveWithMouse(handle);
            break;
        case SC_MINIMIZE:
            ShowWindow(handle, SW_MINIMIZE);
            break;
        // An icon opens, restored or maximized, only if it agrees to.
        case SC_MAXIMIZE:
            if (!IsIconic(handle) || SendMessage(handle, WM_QUERYOPEN, 0, 0))
                ShowWindow(handle, SW_SHOWMAXIMIZED);
            break;
        case SC_RESTORE:
            if (!IsIconic(handle) || SendMessage(handle, WM_QUERYOPEN, 0, 0))
                ShowWindow(handle, SW_RESTORE);
            break;
        case SC_SCREENSAVE:
            user::startScreenSaver();
            break;
        case SC_TASKLIST:
            user::showTaskList();
            break;
        default:
            break;
    }
    // Every system command answers 0, and a command not listed here is ignored.
    return 0;
}

LRESULT placed(HWND handle, LPARAM lParam) {
    // The WINDOWPOS arrives as a far pointer in lParam; when FarAddress yields null, nothing is
    // reported.
    const auto* position = static_cast<const WINDOWPOS*>(FarAddress(lParam));
    if (!position) return 0;
    // Only a move produces WM_MOVE, with both coordinates cut to 16-bit words. A change of size
    // alone sends nothing from here.
    if (!(position->flags & SWP_NOMOVE))
        SendMessage(handle, WM_MOVE, 0,
                    MAKELPARAM(static_cast<WORD>(position->x), static_cast<WORD>(position->y)));
    return 0;
}

}  // namespace

LRESULT DefWindowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    user::Window* window = user::find(handle);
    // Messages for a handle that no longer exists answer 0.
    if (!window) return 0;
    switch (message) {
        case WM_NCCREATE:
            // Answering TRUE lets CreateWindow go on; a procedure that returns FALSE for this
            // message makes CreateWindow destroy the window and fail.
            return TRUE;
        case WM_NCHITTEST:
            return hitTest(handle, lParam);
        case WM_CLOSE:
            // Only the default destroys on close, so a procedure that handles WM_CLOSE itself can
            // keep its window open.
            DestroyWindow(handle);
            return 0;
        case WM_SYSCOMMAND:
            return systemCommand(handle, wParam);
        case WM_NCDESTROY:
            user::menus::releaseSystemMenu(handle);
            // The menu bar dies with the window. std::exchange clears the field first, so no later
            // step sees the destroyed menu handle.
            if (window->menuBar) DestroyMenu(std::exchange(window->menuBar, 0));
            return 0;
        case WM_NCLBUTTONDOWN:
            // An icon is dragged with the mouse, or clicked for its system menu.
            if (wParam == HTCAPTION && user::isMinimized(*window))
                user::trackIconPress(handle, {static_cast<INT>(LOWORD(static_cast<DWORD>(lParam))),
                                              static_cast<INT>(HIWORD(static_cast<DWORD>(lParam)))});
            else if (wParam == HTCAPTION)
                user::dragByCaption(handle, pointOf(lParam));
            else if (wParam == HTSYSMENU)
                openSystemMenuBelowBox(handle);
            else if (wParam == HTMENU)
                if (auto title = user::menu_bar::titleAt(handle, pointOf(lParam)))
                    user::menu_bar::openTitle(handle, *title);
            // A press on the menu bar opens the title under the point, if there is one; presses on
            // other areas are ignored.
            return 0;
        case WM_NCLBUTTONDBLCLK:
            // A double-click on an icon goes through WM_SYSCOMMAND, so the program's procedure
            // sees SC_RESTORE and the window is still asked WM_QUERYOPEN.
            if (wParam == HTCAPTION && user::isMinimized(*window))
                SendMessage(handle, WM_SYSCOMMAND, SC_RESTORE, lParam);
            return 0;
        case WM_ACTIVATE:
            // An open window that becomes active takes the keyboard; an icon does not.
            if (wParam && !user::isMinimized(*window) && !IsChild(handle, GetFocus()))
                SetFocus(handle);
            return 0;
        case WM_QUERYOPEN:
        case WM_QUERYENDSESSION:
            // By default an icon may open and the session may end.
            return TRUE;
        case WM_PAINT: {
            // Painting nothing still validates, or WM_PAINT would come for ever.
            PAINTSTRUCT paint;
            BeginPaint(handle, &paint);
            EndPaint(handle, &paint);
            return 0;
        }
        case WM_ERASEBKGND: {
            // The class's background brush is used; with none, 0 is returned, which says the
            // background was not erased.
            HBRUSH background = window->windowClass ? window->windowClass->background : 0;
            if (!background) return 0;
            // The client rectangle is taken from the size of normal. For example, a normal of
            // {10,20,310,220} fills {0,0,300,200}.
            RECT client{0, 0, static_cast<INT>(window->normal.right - window->normal.left),
                        static_cast<INT>(window->normal.bottom - window->normal.top)};
            return FillRect(static_cast<HDC>(wParam), &client, background) ? 1 : 0;
        }
        case WM_WINDOWPOSCHANGED:
            return placed(handle, lParam);
        case WM_SETTEXT: {
            const auto* text = static_cast<const char*>(FarAddress(lParam));
            window->text = text ? text : "";
            // The icon title shares the window's text, so the caption under an icon follows every
            // change.
            if (user::Window* title = user::find(window->iconTitle)) title->text = window->text;
            return TRUE;
        }
        case WM_GETTEXT: {
            auto* buffer = static_cast<char*>(FarAddress(lParam));
            if (!buffer || wParam == 0) return 0;
            // wParam is the buffer size, capped at 0x7FFF to fit an INT; for example, 0x9000
            // copies at most 0x7FFE characters. The result is the length copied, without the
            // terminator.
            lstrcpyn(buffer, window->text.c_str(), static_cast<INT>(wParam > 0x7FFF ? 0x7FFF : wParam));
            return lstrlen(buffer);
        }
        case WM_GETTEXTLENGTH:
            // The length is the byte count of the text, without a terminator.
            return static_cast<LRESULT>(window->text.size());
        default:
            // Every other message answers 0.
            return 0;
    }
}
