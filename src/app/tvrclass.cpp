// Start-up: the window class, the shell's duties, the icon window, the message loop.
#include "app/tvrclass.h"

void TivorObjectClass::initApplication(HINSTANCE hinstCurrent) {
    wc.style = CS_DBLCLKS;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = hinstCurrent;
    wc.hIcon = LoadIcon(hinstCurrent, "HUT");
    wc.hCursor = LoadCursor(0, IDC_ARROW);
    wc.hbrBackground = GetStockObject(WHITE_BRUSH);
    wc.lpszMenuName = "TivorMenu";
    wc.lpszClassName = "TivorObjectClass";
}

INT TivorObjectClass::registerClass() { return RegisterClass(&wc) != 0 ? 1 : 0; }

INT TivorObjectClass::initInstance(HINSTANCE hinstCurrent) {
    hInstance = hinstCurrent;
    GetWindowsDirectory(windowsDir, 256);
    GetSystemDirectory(systemDir, 256);

    // The first task after Windows starts is the shell, and starts what the shell starts.
    if (GetNumTasks() == 1) {
        isShell = 1;
        executeLoadLine();
        executeRunLine();
        executeStartupFolder();
    } else {
        isShell = 0;
    }

    // The settings are loaded once the window exists, so it is made at 0, 0 for now.
    HWND created = CreateWindow("TivorObjectClass", "Tivor Desktop Menu", WS_OVERLAPPEDWINDOW,
                                iconX, iconY, CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, hinstCurrent,
                                nullptr);
    if (!created) return 0;
    hWnd = created;
    idTimer = 0;
    hDeskTop = GetDesktopWindow();
    mouseTrigger = 0;

    resetDesktopMenu();
    ShowWindow(hWnd, iconHide == 1 ? SW_HIDE : SW_MINIMIZE);
    UpdateWindow(hWnd);
    return 1;
}

void TivorObjectClass::mainEventLoop(MSG msg, HWND hWnd, UINT uMsgFilterMin, UINT uMsgFilterMax) {
    while (GetMessage(&msg, hWnd, uMsgFilterMin, uMsgFilterMax)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}
