// The "Button" class: push buttons, check boxes, radio buttons and group boxes.
//
// A person pushes a button with the left mouse button or the space bar and it
// clicks when let go over it; an automatic check box then toggles, an automatic
// radio button checks itself and clears the others of its group, and the parent
// is told (BN_CLICKED).  A program reads and sets the check (BM_GETCHECK,
// BM_SETCHECK), the pushed look (BM_GETSTATE, BM_SETSTATE) and the style
// (BM_SETSTYLE, which the dialog manager uses to move the default push button).
#pragma once

#include "platform/gdi/surface.h"
#include "platform/win16.h"

namespace user::controls {

LRESULT buttonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam);

// Where a button of this style, `width` by `height`, draws its text.
gdi::Rect buttonTextArea(LONG style, int width, int height);

}  // namespace user::controls
