// How many device pixels make one logical pixel, each way: 1, or 2 on a
// screen of high density.  Windows, menus and dialogs are laid out in logical
// pixels whatever the scale; only surfaces hold device pixels.  The host sets
// it before Tivor starts, and every surface made afterwards takes it.
#pragma once

namespace gdi {

int displayScale();
// Anything but 2 is taken as 1: only the two scales are drawn.
void setDisplayScale(int scale);

}  // namespace gdi
