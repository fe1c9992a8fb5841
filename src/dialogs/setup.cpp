// The Setup dialog.  For now it opens from its template and closes again on OK
// or Cancel; reading and writing the settings come with its own work.
#include "app/tvrclass.h"
#include "dialogs/plain_dialog.h"

INT TivorObjectClass::setup(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    return plainDialog(hDlg, message, wParam);
}
