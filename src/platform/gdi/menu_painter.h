// Open pop-up menus as the screen shows them, above every window: white panes
// in a black border, the highlighted item in the highlight colour.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/painter.h"
#include "platform/user/menus/menu_tracking.h"

namespace gdi {

// A label as drawn in `room` pixels: whole when it fits, else as much of it as
// fits followed by "…", as UTF-8 (the layout keeps a menu within its monitor).
std::string fittedLabel(std::string_view label, int room);

// Paints one open menu at its place on the screen.
void drawMenu(Painter& painter, const user::menus::OpenMenu& open);

// The smallest rectangle that holds every open menu; nothing when none is open.
std::optional<Rect> openMenusRect();

}  // namespace gdi
