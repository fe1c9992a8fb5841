// runFunction: the one dispatcher of the built-in '@' functions, for the desktop
// menu's function lines and the icon window's system menu.
//
// The dialogs (and so "@group") and the window arrangement are not built yet;
// their names match nothing until they are.
#include "commands/runfunction.h"

#include "app/confirmation.h"
#include "app/tvrclass.h"

namespace {

// Whole-string comparison that ignores the case of the letters A to Z only.
bool sameName(const char* a, const char* b) {
    for (;; ++a, ++b) {
        char x = *a >= 'A' && *a <= 'Z' ? static_cast<char>(*a - 'A' + 'a') : *a;
        char y = *b >= 'A' && *b <= 'Z' ? static_cast<char>(*b - 'A' + 'a') : *b;
        if (x != y) return false;
        if (x == '\0') return true;
    }
}

}  // namespace

INT runFunction(UINT hWnd, char* func, char* params) {
    if (!func) return 0;
    if (sameName(func, "@close")) {
        PostMessage(GetActiveWindow(), WM_CLOSE, 0, 0);
    } else if (sameName(func, "@grouprun")) {
        char empty[1] = "";
        Tivor.groupRun(params ? params : empty);
    } else if (sameName(func, "@groupstartup")) {
        Tivor.executeStartupFolder();
    } else if (sameName(func, "@exitwindows")) {
        if (confirmedByUser("Exit Windows?")) ExitWindows(0, 0);
    } else if (sameName(func, "@exitwindowsquiet")) {
        ExitWindows(0, 0);
    } else if (sameName(func, "@help")) {
        WinHelp(GetActiveWindow(), params ? params : "", HELP_INDEX, 0);
    } else if (sameName(func, "@initwindows")) {
        Tivor.executeLoadLine();
        Tivor.executeRunLine();
    } else if (sameName(func, "@reboot")) {
        if (confirmedByUser("Reboot System?")) ExitWindows(EW_REBOOTSYSTEM, 0);
    } else if (sameName(func, "@restartwindows")) {
        if (confirmedByUser("Close and Restart Windows?")) ExitWindows(EW_RESTARTWINDOWS, 0);
    } else if (sameName(func, "@savescreen")) {
        PostMessage(hWnd, WM_SYSCOMMAND, SC_SCREENSAVE, 0);
    } else {
        return 0;
    }
    return 1;
}
