// The Run dialog: a command line typed or browsed for, started through the
// shell's open action in the show state of the checked radio button.
#include "app/chosen_start.h"
#include "app/tvrclass.h"
#include "dialogs/file_filters.h"
#include "dialogs/show_state_buttons.h"

namespace {

constexpr INT kCommandLine = 61;
constexpr INT kBrowse = 42;

// Everything up to the first space is the program, everything after it its
// parameters; the current directory is the program's.
void startCommandLine(HWND hDlg) {
    INT CmdShow = checkedShowState(hDlg);
    char CommandLine[256];
    char FileParams[256];
    GetDlgItemText(hDlg, kCommandLine, CommandLine, 256);
    if (lstrlen(CommandLine) == 0) return;
    FileParams[0] = '\0';
    for (INT i = 0; CommandLine[i] != '\0'; ++i) {
        if (CommandLine[i] != ' ') continue;
        lstrcpy(FileParams, CommandLine + i + 1);
        CommandLine[i] = '\0';
        break;
    }
    startChosen(hDlg, CommandLine, FileParams, nullptr, CmdShow);
}

// The open-file dialog, starting from the field's text; a chosen file
// replaces the field's text, a cancelled dialog leaves it alone.
void browse(HWND hDlg) {
    char CommandLine[256];
    GetDlgItemText(hDlg, kCommandLine, CommandLine, 256);
    OPENFILENAME ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = hDlg;
    ofn.lpstrFilter = kBrowseFilters;
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = CommandLine;
    ofn.nMaxFile = 256;
    ofn.lpstrFileTitle = CommandLine;
    ofn.nMaxFileTitle = 256;
    ofn.lpstrInitialDir = "";
    ofn.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    if (GetOpenFileName(&ofn)) SetDlgItemText(hDlg, kCommandLine, CommandLine);
}

}  // namespace

INT TivorObjectClass::run(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        CheckRadioButton(hDlg, kShowMinimized, kShowMinimizedNotActive, kShowNormal);
        return 1;
    }
    if (message != WM_COMMAND) return 0;
    switch (wParam) {
        case IDOK:
            startCommandLine(hDlg);
            EndDialog(hDlg, 1);
            return 1;
        case IDCANCEL:
            EndDialog(hDlg, 1);
            return 1;
        case kBrowse:
            browse(hDlg);
            return 0;
        default:
            return 0;
    }
}
