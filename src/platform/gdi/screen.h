// The whole screen put together: the desktop, then every visible top-level
// window from the bottom of the stacking order up, a minimized one as its
// class icon with its title below, and over them all any open pop-up menus.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/surface.h"

namespace gdi {

inline constexpr Colour kDesktopColour = 0x008080;
inline constexpr Colour kActiveTitleColour = 0x000080;

Surface composeScreen(int width, int height);

// An icon's title cut into lines that fit under it, at most two; words that
// fit on neither line stay on the second.
std::vector<std::string> iconTitleLines(std::string_view title);
// Where the title of an icon at x, y goes.
Rect iconTitleRect(std::string_view title, int iconX, int iconY);

}  // namespace gdi
