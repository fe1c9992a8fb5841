// The dialog manager: modal dialogs made from templates, each a window of the
// dialog class holding its controls, run in a nested message loop that keeps
// every other window going.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/res/resource_script.h"
#include "platform/win16.h"

namespace user::dialogs {

// The window class of every dialog, as Windows named it.
inline constexpr char kDialogClass[] = "#32770";

struct OpenDialog {
    HWND window = 0;
    DLGPROC procedure = nullptr;
    std::string name;  // the template's name, for the journal
    HWND savedFocus = 0;  // the control that had the focus when the dialog was last active
    HWND defaultButton = 0;  // the template's default push button, if any
    bool isMessageBox = false;
    INT defaultResult = IDCANCEL;  // what closing it at the end of a script answers
    bool ended = false;
    INT result = 0;
};

// Makes the dialog from `dialogTemplate`, runs it until EndDialog and returns
// EndDialog's result; -1 when it could not be made.  `initParam` reaches the
// procedure with WM_INITDIALOG.
INT run(const res::DialogTemplate& dialogTemplate, HINSTANCE instance, HWND owner,
        DLGPROC procedure, LPARAM initParam, bool isMessageBox = false, INT defaultResult = IDCANCEL);

// The dialogs that run now, the innermost last.
const std::vector<OpenDialog*>& openDialogs();
OpenDialog* findOpen(HWND dialog);
// The innermost dialog, or null.
OpenDialog* innermost();

// Dialog units of the one dialog font, in pixels.
int unitsToPixelsX(int units);
int unitsToPixelsY(int units);

// The dialog class's procedure: the program's dialog procedure first, then the
// default dialog processing.
LRESULT dialogWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Moves the focus to a control as the dialog keyboard does: a push button
// taking it becomes the default, and the template's default comes back when
// the focus moves on to a control that is no push button.
void focusControl(OpenDialog& dialog, HWND control);
// However the focus came to a dialog's control (a click, say), the default
// push button's look follows it.
void focusMoved(HWND control);

}  // namespace user::dialogs
