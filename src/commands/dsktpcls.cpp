// dsktpcls.cpp - the window arrangement behind "@clearAllWindows" and its
// three siblings.
//
// A minimized window owns its icon title, and a program with a dialog open
// owns the dialog: acting on the owners of all top-level windows reaches every
// icon and every such program, while a plain window that owns nothing is left
// as it is.
#include "commands/dsktpcls.h"

namespace {

// The callback's procedure instance for the instance of the window that is
// active now (the icon window, when the command comes from the desktop menu).
WNDENUMPROC instanceForActiveWindow(WNDENUMPROC callback) {
    return MakeProcInstance(callback, GetWindowWord(GetActiveWindow(), GWW_HINSTANCE));
}

// Sends the owner of `hWnd`, if it has one, a system command and waits for it.
BOOL commandOwner(HWND hWnd, UINT command) {
    HWND owner = GetWindow(hWnd, GW_OWNER);
    if (owner) SendMessage(owner, WM_SYSCOMMAND, command, 0);
    return 1;
}

}  // namespace

void DesktopSystemClass::clearDesktop() {
    WNDENUMPROC lpEnumClearWndFunc = instanceForActiveWindow(ENUMCLEARWNDFUNC);
    EnumWindows(lpEnumClearWndFunc, 0);
    FreeProcInstance(lpEnumClearWndFunc);
}

void DesktopSystemClass::minimizeDesktop() {
    WNDENUMPROC lpEnumMinimizeWndFunc = instanceForActiveWindow(ENUMMINIMIZEWNDFUNC);
    EnumWindows(lpEnumMinimizeWndFunc, 0);
    FreeProcInstance(lpEnumMinimizeWndFunc);
}

void DesktopSystemClass::restoreDesktop() {
    WNDENUMPROC lpEnumRestoreWndFunc = instanceForActiveWindow(ENUMRESTOREWNDFUNC);
    EnumWindows(lpEnumRestoreWndFunc, 0);
    FreeProcInstance(lpEnumRestoreWndFunc);
}

void DesktopSystemClass::maximizeDesktop() {
    WNDENUMPROC lpEnumMaximizeWndFunc = instanceForActiveWindow(ENUMMAXIMIZEWNDFUNC);
    EnumWindows(lpEnumMaximizeWndFunc, 0);
    FreeProcInstance(lpEnumMaximizeWndFunc);
}

BOOL ENUMMINIMIZEWNDFUNC(HWND hWnd, LPARAM) { return commandOwner(hWnd, SC_MINIMIZE); }

BOOL ENUMRESTOREWNDFUNC(HWND hWnd, LPARAM) { return commandOwner(hWnd, SC_RESTORE); }

BOOL ENUMMAXIMIZEWNDFUNC(HWND hWnd, LPARAM) { return commandOwner(hWnd, SC_MAXIMIZE); }

// Closes the owner of `hWnd` unless it belongs to the shell, to the window
// manager or to Tivor itself.  Without a shell named in SYSTEM.INI nothing is
// closed at all: the walk stops at once.  Everything is looked up afresh for
// every window, since closing may end programs on the way.
BOOL ENUMCLEARWNDFUNC(HWND hWnd, LPARAM) {
    char szShellName[256];
    GetPrivateProfileString("boot", "shell", "", szShellName, 256, "system.ini");
    if (lstrlen(szShellName) == 0) return 0;
    HMODULE hTheShell = GetModuleHandle(szShellName);
    HMODULE hUser = GetModuleHandle("USER.EXE");
    if (!hUser) return 0;
    HMODULE hTivor = GetModuleHandle("TVR.EXE");
    if (!hTivor) return 0;

    HWND owner = GetWindow(hWnd, GW_OWNER);
    if (!owner) return 1;
    HINSTANCE hInstApp = GetWindowWord(owner, GWW_HINSTANCE);
    char szAppName[256];
    GetModuleFileName(hInstApp, szAppName, 256);
    HMODULE hApp = GetModuleHandle(szAppName);
    if (hApp != 0 && hApp != hTheShell && hApp != hUser && hApp != hTivor)
        PostMessage(owner, WM_CLOSE, 0, 0);
    return 1;
}
