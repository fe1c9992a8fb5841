// The Group dialog: the items of one group file in a list, and Run to start
// the one picked.  The file is read afresh for each message that needs it and
// closed before the message has been handled.
#include "app/chosen_start.h"
#include "app/tvrclass.h"
#include "groups/grpclass.h"

namespace {

constexpr INT kItemList = 66;
constexpr INT kFolderName = 67;
constexpr UINT kReadOnly = 0x8001;

// Opens the group file for one message and reads its header; false (with
// nothing read) when the file is missing or empty.
bool openGroup(GroupFileClass& theGroup, HWND hDlg, LPCSTR path) {
    theGroup.InitObject(hDlg);
    theGroup.SetFile(path);
    theGroup.OpenFile(kReadOnly);
    if (theGroup.GetFileSize() <= 0) return false;
    theGroup.ReadInHeader();
    return true;
}

// One line per item slot, an empty one for an empty slot, so that a line's
// position is its item's index; and the group's name above the list.
void listItems(HWND hDlg, LPCSTR path) {
    GroupFileClass theGroup;
    if (openGroup(theGroup, hDlg, path)) {
        INT count = theGroup.GetItemCount();
        for (INT index = 0; index < count; ++index) {
            LPCSTR line = theGroup.ReadItem(index) == 1 ? theGroup.ItemName : "";
            SendDlgItemMessage(hDlg, kItemList, LB_ADDSTRING, 0, FarPointer(line));
        }
        SetDlgItemText(hDlg, kFolderName, theGroup.FolderTitle());
    }
    theGroup.CloseFile();
}

// Starts the item of the selected line, as the file holds it now.
void runSelectedItem(HWND hDlg, LPCSTR path) {
    GroupFileClass theGroup;
    if (openGroup(theGroup, hDlg, path)) {
        auto selected = static_cast<INT>(SendDlgItemMessage(hDlg, kItemList, LB_GETCURSEL, 0, 0));
        if (selected >= 0 && theGroup.ReadItem(selected) == 1)
            sayWhenNotStarted(hDlg, theGroup.ItemCommand, theGroup.RunItem());
    }
    theGroup.CloseFile();
}

}  // namespace

INT TivorObjectClass::group(HWND hDlg, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_INITDIALOG:
            listItems(hDlg, szGroupFileName);
            SendDlgItemMessage(hDlg, kItemList, LB_SETCURSEL, 0, 0);
            return TRUE;
        case WM_COMMAND:
            if (wParam == IDOK) {
                runSelectedItem(hDlg, szGroupFileName);
                EndDialog(hDlg, 1);
                return TRUE;
            }
            if (wParam == IDCANCEL) {
                EndDialog(hDlg, 1);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
    }
}
