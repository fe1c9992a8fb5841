// A top-level window's frame and caption, drawn by the system around the part
// the program paints, as Windows 3.1 drew them.
#pragma once

#include "platform/gdi/painter.h"
#include "platform/user/windows/windows.h"

namespace gdi {

// The system-menu box at the left end of a caption, in pixels from the client area's left.
inline constexpr int kSystemMenuBoxWidth = 19;

// The part of the window its program paints, in the window's own coordinates.
Rect clientArea(const user::Window& window);
// The part inside the frame and below the caption, menu bar included: what is
// left when a window manager draws the frame and caption instead.  In the
// window's own coordinates.
Rect insideFrame(const user::Window& window);
// Draws the frame and caption of the window whose top-left corner is at x, y.
void drawFrame(Painter& painter, const user::Window& window, int x, int y, bool active);

}  // namespace gdi
