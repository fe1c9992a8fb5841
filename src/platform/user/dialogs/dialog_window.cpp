// What a dialog window does: its program's dialog procedure first, then, for
// what that leaves alone, the default dialog processing.
#include "platform/user/dialogs/dialog_manager.h"
#include "platform/user/windows/windows.h"

namespace user::dialogs {

namespace {

LRESULT defaultId(const OpenDialog* open) {
    if (!open || !open->defaultButton || !find(open->defaultButton)) return 0;
    return MAKELONG(static_cast<WORD>(GetDlgCtrlID(open->defaultButton)), DC_HASDEFID);
}

void setDefaultId(OpenDialog* open, HWND dialog, INT id) {
    if (!open) return;
    HWND button = GetDlgItem(dialog, id);
    if (open->defaultButton && open->defaultButton != button)
        SendMessage(open->defaultButton, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    open->defaultButton = button;
    if (button) SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void restoreFocus(OpenDialog* open, HWND dialog) {
    HWND wanted = open && IsChild(dialog, open->savedFocus) ? open->savedFocus
                                                            : GetNextDlgTabItem(dialog, 0, FALSE);
    if (wanted && open)
        focusControl(*open, wanted);
    else if (wanted)
        SetFocus(wanted);
}

// A combo box's list stays dropped only while the person works it: a press
// elsewhere in the dialog, on its caption or frame included, closes it, as does
// the dialog losing the activation.  The combo box holding the focus (perhaps
// through its field) is the one whose list can be down.
void closeDroppedList(HWND dialog) {
    for (HWND at = GetFocus(); at && at != dialog; at = GetParent(at)) {
        char name[16] = {};
        GetClassName(at, name, sizeof name);
        if (lstrcmpi(name, "ComboBox") == 0) {
            SendMessage(at, CB_SHOWDROPDOWN, FALSE, 0);
            return;
        }
    }
}

LRESULT defaultProcessing(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    OpenDialog* open = findOpen(dialog);
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
            closeDroppedList(dialog);
            return DefWindowProc(dialog, message, wParam, lParam);
        case WM_CLOSE: {
            // Closing a dialog is pressing its Cancel, unless that is disabled.
            HWND cancel = GetDlgItem(dialog, IDCANCEL);
            if (cancel && !IsWindowEnabled(cancel)) return 0;
            PostMessage(dialog, WM_COMMAND, IDCANCEL, MAKELPARAM(cancel, static_cast<WORD>(BN_CLICKED)));
            return 0;
        }
        case WM_ACTIVATE:
            if (!wParam) closeDroppedList(dialog);
            if (wParam && open) restoreFocus(open, dialog);
            if (!wParam && open && IsChild(dialog, GetFocus())) open->savedFocus = GetFocus();
            return 0;
        case WM_SETFOCUS:
            restoreFocus(open, dialog);
            return 0;
        case DM_GETDEFID:
            return defaultId(open);
        case DM_SETDEFID:
            setDefaultId(open, dialog, static_cast<INT>(wParam));
            return TRUE;
        case WM_NEXTDLGCTL: {
            HWND next = lParam ? static_cast<HWND>(wParam)
                               : GetNextDlgTabItem(dialog, GetFocus(), wParam ? TRUE : FALSE);
            if (open && IsChild(dialog, next)) focusControl(*open, next);
            return 0;
        }
        default:
            return DefWindowProc(dialog, message, wParam, lParam);
    }
}

}  // namespace

LRESULT dialogWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    OpenDialog* open = findOpen(dialog);
    if (open && open->procedure && message != WM_INITDIALOG) {
        BOOL handled = open->procedure(dialog, message, wParam, lParam);
        if (handled) return handled;
    }
    return defaultProcessing(dialog, message, wParam, lParam);
}

}  // namespace user::dialogs
