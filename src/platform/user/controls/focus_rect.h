// The dotted rectangle a control draws round its text while it has the keyboard focus.
#pragma once

#include "platform/gdi/painter.h"

namespace user::controls {

// Every other pixel of a one-pixel border just inside `rect`, in black.
void drawFocusRect(gdi::Painter& painter, const gdi::Rect& rect);

}  // namespace user::controls
