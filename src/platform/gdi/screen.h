// The whole screen put together: the desktop, then every visible top-level
// window from the bottom of the stacking order up, a minimized one as its
// class icon with its title below, and over them all any open pop-up menus.
#pragma once

#include "platform/gdi/surface.h"
#include "platform/gdi/window_picture.h"

namespace gdi {

inline constexpr Colour kDesktopColour = 0x008080;

Surface composeScreen(int width, int height);

}  // namespace gdi
