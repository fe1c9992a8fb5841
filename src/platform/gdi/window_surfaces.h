// Each top-level window's own picture, the size of the window, held here so
// that the screen can be put together from them.
#pragma once

#include <cstdint>

#include "platform/gdi/surface.h"
#include "platform/win16.h"

namespace gdi {

// The surface of a top-level window, made (white) or resized on demand; null
// for a handle that is no window, and for a minimized window, which has none.
// Whoever takes it may draw: its revision moves on.
Surface* windowSurface(HWND topLevel);
// Only what already exists, for the screen to show.
const Surface* existingWindowSurface(HWND topLevel);
void forgetWindowSurface(HWND window);

// Changes each time the window's surface is taken for drawing, and is never
// the same for two surfaces; 0 while the window has none.  Where it has not
// changed, neither has what the surface holds.
uint64_t windowSurfaceRevision(HWND topLevel);

}  // namespace gdi
