// The "Static" class: text, filled rectangles, frames and icons that label a
// dialog and take no input.  The mouse goes through them to what lies beneath.
//
// Text statics (SS_LEFT, SS_CENTER, SS_RIGHT) wrap their text between words;
// SS_LEFTNOWORDWRAP and SS_SIMPLE do not.  An SS_ICON static takes the name of
// its icon as its text, loads it when made and is as big as the icon;
// STM_SETICON and STM_GETICON change and read the icon.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/win16.h"

namespace user::controls {

// The lines a text static of this style shows of `text` in its `width`: broken
// between words for SS_LEFT, SS_CENTER and SS_RIGHT, only the first for
// SS_SIMPLE.  Lines below the control's height are cut.
std::vector<std::string> staticTextLines(LONG style, std::string_view text, int width);

LRESULT staticProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace user::controls
