// Each top-level window's own picture, the size of the window, held here so
// that the screen can be put together from them.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/win16.h"

namespace gdi {

// The surface of a top-level window, made (white) or resized on demand; null
// for a handle that is no window.
Surface* windowSurface(HWND topLevel);
// Only what already exists, for the screen to show.
const Surface* existingWindowSurface(HWND topLevel);
void forgetWindowSurface(HWND window);

}  // namespace gdi
