// The "Static" class: text, filled rectangles, frames and icons that label a
// dialog and take no input.  The mouse goes through them to what lies beneath.
//
// Text statics (SS_LEFT, SS_CENTER, SS_RIGHT) wrap their text between words;
// SS_LEFTNOWORDWRAP and SS_SIMPLE do not.  An SS_ICON static takes the name of
// its icon as its text, loads it when made and is as big as the icon;
// STM_SETICON and STM_GETICON change and read the icon.
#pragma once

#include "platform/win16.h"

namespace user::controls {

LRESULT staticProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace user::controls
