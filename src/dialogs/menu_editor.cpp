// The Menu Editor.  For now it opens from its template and closes again on
// Exit (Cancel); the editing commands come with its own work.
#include "app/tvrclass.h"
#include "dialogs/plain_dialog.h"

INT TivorObjectClass::menuEditor(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    return plainDialog(hDlg, message, wParam);
}
