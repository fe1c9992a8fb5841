// Showing, hiding, moving and stacking windows, and which one is active.
#pragma once

#include "platform/win16.h"

namespace user {

// Makes `window` the active window (0: none), telling both windows.
void activate(HWND window);

// The first visible, enabled, restored top-level window other than `except`.
HWND nextActivatable(HWND except);

// Shows or hides a window without moving it; a hidden active window hands on activation.
void setVisible(HWND window, bool visible);

// The active window, or 0.
HWND currentActive();

}  // namespace user
