// dsktpcls.h - arranging the windows on the desktop: close them all, or
// minimize, restore or maximize them all.
#pragma once

#include "platform/win16.h"

// Each method walks every top-level window and acts on its owner; a window
// without an owner is left alone.
class DesktopSystemClass {
public:
    void clearDesktop();
    void minimizeDesktop();
    void restoreDesktop();
    void maximizeDesktop();
};

// The enumeration callbacks, one per method.  They return 0 to stop the walk.
BOOL ENUMCLEARWNDFUNC(HWND hWnd, LPARAM lParam);
BOOL ENUMMINIMIZEWNDFUNC(HWND hWnd, LPARAM lParam);
BOOL ENUMRESTOREWNDFUNC(HWND hWnd, LPARAM lParam);
BOOL ENUMMAXIMIZEWNDFUNC(HWND hWnd, LPARAM lParam);
