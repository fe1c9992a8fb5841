// System Setup: the WIN.INI load= and run= lines and the SYSTEM.INI shell= and
// TaskMan.exe= lines, shown and written back as they are.
#include "app/tvrclass.h"

namespace {

constexpr INT kRunLine = 61;
constexpr INT kLoadLine = 62;
constexpr INT kTaskmanLine = 63;
constexpr INT kShellLine = 64;

void showLines(HWND hDlg) {
    char LoadLine[256];
    char RunLine[256];
    char ShellLine[256];
    char TaskmanLine[256];
    char system_ini[256];
    lstrcpy(system_ini, "system.ini");
    GetProfileString("windows", "load", "", LoadLine, 256);
    GetProfileString("windows", "run", "", RunLine, 256);
    GetPrivateProfileString("boot", "Shell", "", ShellLine, 256, system_ini);
    GetPrivateProfileString("boot", "TaskMan.exe", "", TaskmanLine, 256, system_ini);
    SetDlgItemText(hDlg, kLoadLine, LoadLine);
    SetDlgItemText(hDlg, kRunLine, RunLine);
    SetDlgItemText(hDlg, kShellLine, ShellLine);
    SetDlgItemText(hDlg, kTaskmanLine, TaskmanLine);
}

// An empty field writes its key with an empty value; no key is removed.
void writeLines(HWND hDlg) {
    char LoadLine[256];
    char RunLine[256];
    char ShellLine[256];
    char TaskmanLine[256];
    GetDlgItemText(hDlg, kLoadLine, LoadLine, 256);
    GetDlgItemText(hDlg, kRunLine, RunLine, 256);
    GetDlgItemText(hDlg, kShellLine, ShellLine, 256);
    GetDlgItemText(hDlg, kTaskmanLine, TaskmanLine, 256);
    WriteProfileString("windows", "load", LoadLine);
    WriteProfileString("windows", "run", RunLine);
    WritePrivateProfileString("boot", "Shell", ShellLine, "system.ini");
    WritePrivateProfileString("boot", "TaskMan.exe", TaskmanLine, "system.ini");
}

}  // namespace

INT TivorObjectClass::sysSetup(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        showLines(hDlg);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    if (wParam == IDOK) writeLines(hDlg);
    if (wParam != IDOK && wParam != IDCANCEL) return 0;
    EndDialog(hDlg, 1);
    return 1;
}
