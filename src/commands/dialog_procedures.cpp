/*
 * Gives each of Tivor's six dialogs a free function the platform can call as its dialog procedure;
 * each passes its four arguments to the matching method of the one Tivor object and returns that
 * method's answer unchanged.
 */
#include "commands/dialog_procedures.h"

#include "app/tvrclass.h"

BOOL ABOUT(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    return Tivor.about(hDlg, message, wParam, lParam);
}

BOOL GROUP(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    return Tivor.group(hDlg, message, wParam, lParam);
}

BOOL MENUEDITOR(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    return Tivor.menuEditor(hDlg, message, wParam, lParam);
}

BOOL RUN(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    return Tivor.run(hDlg, message, wParam, lParam);
}

BOOL SETUP(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    return Tivor.setup(hDlg, message, wParam, lParam);
}

BOOL SYSSETUP(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) {
    return Tivor.sysSetup(hDlg, message, wParam, lParam);
}
