// The About box: the program's name, version, icon and who made it, all in its
// template.  It reads and writes nothing.
#include "app/tvrclass.h"
#include "dialogs/plain_dialog.h"

INT TivorObjectClass::about(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    return plainDialog(hDlg, message, wParam);
}
