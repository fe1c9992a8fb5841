// GetOpenFileName: the Open dialog of Windows 3.1, laid out as it was, run by
// the dialog manager from a template of our own.
#include <unistd.h>

#include "platform/commdlg/open_dialog_template.h"
#include "platform/commdlg/open_file_dialog.h"
#include "platform/user/dialogs/dialog_manager.h"

namespace {

bool isUsable(const OPENFILENAME* record) {
    return record && record->lStructSize == sizeof(OPENFILENAME) && record->lpstrFile &&
           record->nMaxFile > 0;
}

}  // namespace

BOOL GetOpenFileName(OPENFILENAME* record) {
    try {
        const res::DialogTemplate* base = commdlg::openDialogTemplate();
        if (!isUsable(record) || !base) return FALSE;
        commdlg::OpenFileDialog dialog(*record);
        res::DialogTemplate shown = *base;
        shown.caption = dialog.caption();
        INT result = user::dialogs::run(shown, record->hInstance, record->hwndOwner,
                                        commdlg::OpenFileDialog::procedure, FarPointer(&dialog));
        if (result != IDOK || !dialog.chosen()) return FALSE;
        if (!commdlg::fillRecord(*dialog.chosen(), *record)) return FALSE;
        if (DWORD type = dialog.typeNumber()) record->nFilterIndex = type;
        // The program finds the file from where the user found it.
        if (!(record->Flags & OFN_NOCHANGEDIR)) (void)::chdir(dialog.chosenDirectory().linuxPath().c_str());
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}
