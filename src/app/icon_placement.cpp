#include "app/icon_placement.h"

#include "app/tvrclass.h"

void placeIconWindow() {
    HWND topMost = Tivor.iconStayOnTop == 1 ? HWND_TOPMOST : HWND_NOTOPMOST;
    UINT showState = Tivor.iconStayPut == 1 ? SWP_NOSIZE : SWP_NOSIZE | SWP_NOMOVE;
    if (Tivor.iconHide == 1) showState |= SWP_HIDEWINDOW;
    SetWindowPos(Tivor.hWnd, topMost, Tivor.iconX, Tivor.iconY, 0, 0, showState);
}
