// Moving a window with the mouse, as default window processing does it: an
// icon dragged with the left button, and the system menu's Move command.
#pragma once

#include "platform/win16.h"

namespace user {

// A left press on an icon at `pressedAt`.  Dragging it more than a few pixels
// moves it; releasing without a drag opens its system menu above it, unless a
// double click follows (that opens the icon instead).
void trackIconPress(HWND window, POINT pressedAt);

// The Move command: the window follows the cursor until a left click puts it
// down (or Enter); Escape puts it back where it was.
void moveWithMouse(HWND window);

// The left button went down on an open window's caption: the window follows the
// cursor until the button comes up (Escape puts it back).
void dragByCaption(HWND window, POINT pressedAt);

}  // namespace user
