// A dialog that only opens and closes: WM_INITDIALOG is answered, and OK or
// Cancel (Escape, or Close on its system menu) end it with 1.
#pragma once

#include "platform/win16.h"

inline INT plainDialog(HWND hDlg, UINT message, WPARAM wParam) {
    if (message == WM_INITDIALOG) return 1;
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        EndDialog(hDlg, 1);
        return 1;
    }
    return 0;
}
