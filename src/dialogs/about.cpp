// The About box: the program's name, version, icon and who made it, all in its
// template.  It reads and writes nothing; OK, Escape or Close end it.
#include "app/tvrclass.h"

INT TivorObjectClass::about(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) return 1;
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        EndDialog(hDlg, 1);
        return 1;
    }
    return 0;
}
