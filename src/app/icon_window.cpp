// The icon window's procedure: it never opens, keeps its place, and on
// destruction stops its timer, saves its held position and ends the program.
#include "app/icon_placement.h"
#include "app/tvrclass.h"

namespace {

// Posted from elsewhere to close Tivor as its system menu's Close would.
constexpr WPARAM kCloseTivor = 29;

void shutDown(HWND hWnd) {
    if (Tivor.idTimer) KillTimer(hWnd, 1);
    DragAcceptFiles(hWnd, FALSE);
    if (Tivor.iconStayPut == 1 && Tivor.iconHide == 0) {
        RECT rect;
        GetWindowRect(hWnd, &rect);
        char number[256];
        wsprintf(number, "%i", rect.left);
        WritePrivateProfileString("icon", "x", number, "tivor.ini");
        wsprintf(number, "%i", rect.top);
        WritePrivateProfileString("icon", "y", number, "tivor.ini");
    }
    PostQuitMessage(0);
}

}  // namespace

LONG TivorObjectClass::wndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            DragAcceptFiles(hWnd, TRUE);
            return 0;
        case WM_DESTROY:
            shutDown(hWnd);
            return 0;
        case WM_MOVE:
            placeIconWindow();
            return DefWindowProc(hWnd, message, wParam, lParam);
        case WM_QUERYOPEN:
            return 0;
        case WM_SYSCOMMAND:
            if (wParam == kCloseTivor) PostMessage(Tivor.hWnd, WM_SYSCOMMAND, SC_CLOSE, 0);
            placeIconWindow();
            return DefWindowProc(hWnd, message, wParam, lParam);
        default:
            return DefWindowProc(hWnd, message, wParam, lParam);
    }
}
