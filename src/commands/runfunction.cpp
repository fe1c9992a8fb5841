// runFunction: the one dispatcher of the built-in '@' functions, for the desktop
// menu's function lines and the icon window's system menu.
#include "commands/runfunction.h"

#include "app/confirmation.h"
#include "app/tvrclass.h"
#include "commands/dialog_procedures.h"
#include "commands/dsktpcls.h"
#include "commands/function_names.h"

namespace {

// The same rule isFunctionName uses, so every name below is accepted there and each of the twenty
// listed names has a branch here.
bool sameName(const char* a, const char* b) { return sameFunctionName(a, b); }

// Runs one of Tivor's dialogs modally, owned by `hWnd`; what it ends with is
// of no interest to anyone.
void openDialog(HWND hWnd, LPCSTR templateName, DLGPROC procedure) {
    // The dialog is called back through an instance bound to Tivor's module; it is freed only
    // after DialogBox returns, when the modal loop can no longer call it.
    DLGPROC lpProcedure = MakeProcInstance(procedure, Tivor.wc.hInstance);
    DialogBox(Tivor.wc.hInstance, templateName, hWnd, lpProcedure);
    FreeProcInstance(lpProcedure);
}

}  // namespace

INT runFunction(UINT hWnd, char* func, char* params) {
    if (!func) return 0;
    // A writable empty string replaces missing parameters and later clears the group name again.
    char empty[1] = "";
    if (!params) params = empty;
    DesktopSystemClass Desktop;
    // Names are matched whole, case folded, so "@GroupRun" reaches only the grouprun branch and
    // never the "@group" one.
    if (sameName(func, "@about")) {
        openDialog(hWnd, "AboutTivor", ABOUT);
    } else if (sameName(func, "@clearAllWindows")) {
        Desktop.clearDesktop();
    } else if (sameName(func, "@restoreAllWindows")) {
        Desktop.restoreDesktop();
    } else if (sameName(func, "@maximizeAllWindows")) {
        Desktop.maximizeDesktop();
    } else if (sameName(func, "@minimizeAllWindows")) {
        Desktop.minimizeDesktop();
    } else if (sameName(func, "@close")) {
        PostMessage(GetActiveWindow(), WM_CLOSE, 0, 0);
    } else if (sameName(func, "@group")) {
        // Without a group name nothing opens and 0 comes back, as for an unknown name.
        if (lstrlen(params) == 0) return 0;
        Tivor.setGroup(params);
        openDialog(hWnd, "Group", GROUP);
        // The group name is set only while its dialog runs.
        Tivor.setGroup(empty);
    } else if (sameName(func, "@grouprun")) {
        Tivor.groupRun(params);
    } else if (sameName(func, "@groupstartup")) {
        Tivor.executeStartupFolder();
    } else if (sameName(func, "@exitwindows")) {
        // Only the confirmed form asks first; "@exitwindowsquiet" exits at once.
        if (confirmedByUser("Exit Windows?")) ExitWindows(0, 0);
    } else if (sameName(func, "@exitwindowsquiet")) {
        ExitWindows(0, 0);
    } else if (sameName(func, "@help")) {
        WinHelp(GetActiveWindow(), params, HELP_INDEX, 0);
    } else if (sameName(func, "@initwindows")) {
        // The load line runs before the run line.
        Tivor.executeLoadLine();
        Tivor.executeRunLine();
    } else if (sameName(func, "@menueditor")) {
        openDialog(hWnd, "MenuEditor", MENUEDITOR);
    } else if (sameName(func, "@reboot")) {
        if (confirmedByUser("Reboot System?")) ExitWindows(EW_REBOOTSYSTEM, 0);
    } else if (sameName(func, "@restartwindows")) {
        if (confirmedByUser("Close and Restart Windows?")) ExitWindows(EW_RESTARTWINDOWS, 0);
    } else if (sameName(func, "@runit")) {
        openDialog(hWnd, "Run", RUN);
    } else if (sameName(func, "@savescreen")) {
        // Posted, not sent, so the screen saver starts after this call returns.
        PostMessage(hWnd, WM_SYSCOMMAND, SC_SCREENSAVE, 0);
    } else if (sameName(func, "@setup")) {
        openDialog(hWnd, "Setup", SETUP);
    } else if (sameName(func, "@systemsetup")) {
        openDialog(hWnd, "SystemSetup", SYSSETUP);
    } else {
        // An unknown name does nothing and reports 0, letting the caller tell built-in functions
        // from other lines.
        return 0;
    }
    return 1;
}
