// Our pictures onto the X server: pixels into a window, and a window's shape.
#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "platform/gdi/window_picture.h"
#include "platform/host/x11/connection.h"

namespace x11 {

// Puts the part `area` (in device pixels) of `pixels` into `window` at the same place.
void putPixels(const Connection& connection, Window window, GC gc, const gdi::Surface& pixels,
               const gdi::Rect& area);

// Cuts `window` to the opaque device pixels of `picture` (all of it when
// every pixel is), and lets it take the mouse only inside the `input`
// rectangles (in the picture's logical coordinates).
void shapeTo(const Connection& connection, Window window, const gdi::Picture& picture,
             const std::vector<gdi::Rect>& input);

}  // namespace x11
