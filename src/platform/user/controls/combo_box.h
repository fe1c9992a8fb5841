// The "ComboBox" control: a field (an edit control of its own, or, for a
// drop-down list, the chosen line shown in place) with a button that drops a
// list of lines down below it.  The list is a list box in a pop-up window
// owned by the combo box; it never takes the focus, which stays in the field.
#pragma once

#include "platform/win16.h"

namespace user::controls {

LRESULT comboBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// True for the list box a combo box drops down.
bool isComboList(HWND listBox);

}  // namespace user::controls
