// tivor.cpp - the entry point and the window procedure.
//
// Tivor is one always-minimized icon on the desktop.  WinMain refuses a second
// copy, then hands over to the application object (tvrclass.h): initInstance
// creates the icon window and loads the settings, and from then on everything
// happens in the icon window's procedure, TivorObjectClass::wndProc.
#include "app/tvrclass.h"

TivorObjectClass Tivor;

LRESULT MAINWNDPROC(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return Tivor.wndProc(hWnd, message, wParam, lParam);
}

INT WinMain(HINSTANCE hinstCurrent, HINSTANCE hinstPrevious, LPSTR lpszCmdLine, INT nCmdShow) {
    (void)nCmdShow;  // the icon is always minimized or hidden, whatever the launcher asks
    if (hinstPrevious) {
        MessageBox(GetActiveWindow(), "Tivor is aready running", "Tivor", MB_OK);
        return 0;
    }
    Tivor.initApplication(hinstCurrent);
    Tivor.wc.lpfnWndProc = MAINWNDPROC;
    if (!Tivor.registerClass()) return 0;
    if (!Tivor.initInstance(hinstCurrent)) return 0;
    if (lstrlen(lpszCmdLine) > 0) Tivor.runCmdLine(lpszCmdLine);

    MSG msg{};
    Tivor.mainEventLoop(msg, 0, 0, 0);
    // The loop works on its own copy of the record; ours still holds 0, the code the
    // icon window always quits with.
    return static_cast<INT>(msg.wParam);
}
