// The "ListBox" control: a single-selection list of lines (byte strings) in a
// white box, with scroll bars of its own, driven by the LB_ messages and by a
// person's mouse and keyboard.  The combo box's drop-down list is one of these.
//
// With LBS_NOTIFY the parent is told (WM_COMMAND) of what a person does: a
// changed selection (LBN_SELCHANGE), a double click on a line (LBN_DBLCLK), and
// the focus coming and going (LBN_SETFOCUS, LBN_KILLFOCUS).  What a program does
// with a message (LB_SETCURSEL among them) is never told back to it.
//
// LB_GETTEXT copies the whole line and its NUL, as callers expect who size
// their buffer by LB_GETTEXTLEN; a line longer than 255 bytes is cut there, so
// that nothing past 256 bytes of the buffer is ever written.
//
// Not done: several selections, multiple columns, owner-drawn lines.
#pragma once

#include "platform/win16.h"

namespace user::controls {

// The longest copy LB_GETTEXT makes, its NUL included.
inline constexpr int kListTextLimit = 256;

LRESULT listBoxProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace user::controls
