// The window classes of the platform's own controls ("Button", "Edit", "Static",
// "ListBox", "ComboBox"), and what every control does to tell its parent.
#pragma once

#include "platform/win16.h"

namespace user::controls {

// Registers the control classes once, as global classes any program can use.
void registerControlClasses();

// WM_COMMAND to the control's parent: the id in wParam, the control and the
// notification code in lParam.
void notifyParent(HWND control, UINT code);

}  // namespace user::controls
