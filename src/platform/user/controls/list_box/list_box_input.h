// A person at a list box: the left button on its lines and on its scroll bars,
// the keys that move the selection, typed characters; and the WM_VSCROLL and
// WM_HSCROLL requests its bars send it.
//
// A selection the person changes is told to the parent (LBN_SELCHANGE, with
// LBS_NOTIFY) at once, each time, while dragging too; a double click on a line
// adds LBN_DBLCLK.  Presses on the scroll bars neither select nor take the focus.
// A held arrow or page area repeats, and so does a drag held past the top or
// bottom of the list, on a timer of the list box's own.
#pragma once

#include "platform/user/controls/list_box/list_box_state.h"

namespace user::controls::listbox {

inline constexpr UINT kRepeatTimer = 1;

void buttonDown(HWND window, int x, int y, bool doubleClick);
void mouseMove(HWND window, ListBox& box, int x, int y);
void buttonUp(HWND window, ListBox& box);
// Lets go of whatever the button held (button up, WM_CANCELMODE, disabling).
void endDrag(HWND window, ListBox& box);
void repeat(HWND window, ListBox& box);

// Up, Down (and Left, Right, as in a list of one column), Home, End, PageUp, PageDown.
void keyDown(HWND window, ListBox& box, WPARAM key);
// A typed character selects the next line that starts with it.
void character(HWND window, ListBox& box, WPARAM code);

// The SB_ requests; `thumb` is the position for SB_THUMBTRACK and SB_THUMBPOSITION.
void scrollVertically(HWND window, ListBox& box, WPARAM request, int thumb);
void scrollHorizontally(HWND window, ListBox& box, WPARAM request, int thumb);

}  // namespace user::controls::listbox
