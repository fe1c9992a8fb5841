#include "app/icon_placement.h"

#include "app/tvrclass.h"

namespace {

// Whether the window, put at x, y, would show at least one pixel on the screen.
bool showsOnScreen(HWND window, INT x, INT y) {
    RECT now, screen;
    GetWindowRect(window, &now);
    GetWindowRect(GetDesktopWindow(), &screen);
    long right = static_cast<long>(x) + (now.right - now.left);
    long bottom = static_cast<long>(y) + (now.bottom - now.top);
    return x < screen.right && right > screen.left && y < screen.bottom && bottom > screen.top;
}

}  // namespace

void placeIconWindow() {
    HWND topMost = Tivor.iconStayOnTop == 1 ? HWND_TOPMOST : HWND_NOTOPMOST;
    // A held position wholly off the screen -- among them no stored position at
    // all, which reads as -32768, -32768 -- would lose the icon: nobody could
    // see it or reach it, and closing would save that place.  It is not applied;
    // the icon stays where it is.
    bool held = Tivor.iconStayPut == 1 && showsOnScreen(Tivor.hWnd, Tivor.iconX, Tivor.iconY);
    UINT showState = held ? SWP_NOSIZE : SWP_NOSIZE | SWP_NOMOVE;
    if (Tivor.iconHide == 1) showState |= SWP_HIDEWINDOW;
    SetWindowPos(Tivor.hWnd, topMost, Tivor.iconX, Tivor.iconY, 0, 0, showState);
}
