// The "ListBox" control: a single-selection list of lines in a white box, with
// scroll bars of its own, driven by the LB_ messages and by a person's mouse
// and keyboard.  The combo box's drop-down list is one of these.
//
// LB_GETTEXT copies the whole line and its NUL, as callers expect who size
// their buffer by LB_GETTEXTLEN; a line longer than 255 bytes is cut there, so
// that nothing past 256 bytes of the buffer is ever written.
#pragma once

#include "platform/win16.h"

namespace user::controls {

// The longest copy LB_GETTEXT makes, its NUL included.
inline constexpr int kListTextLimit = 256;

LRESULT listBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace user::controls
