// What calls up the menu, in tivor.ini's [menu]: a mouse button on the icon or
// a hot key.  A first import into a tivor.ini that sets neither would leave a
// menu nothing opens, so it turns the right button on, as Setup offers it.
#pragma once

namespace applications {

// Whether a mouse button or a hot key calls up the menu.
bool menuHasTrigger();

// The right button on the icon calls up the menu from now on (written, not
// yet on disk).
void turnOnRightButton();

}  // namespace applications
