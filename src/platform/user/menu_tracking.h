// Pop-up menus while they are open: what a scripted session can do to them.
#pragma once

#include <string_view>

namespace user::menus {

// In the deepest open pop-up menu, chooses the item whose text without its '&'
// is `text`; an item that opens a sub-menu opens it.  False when no menu is open
// or no item has that text.
bool chooseByText(std::string_view text);

// Closes every open menu without a choice.  False when none was open.
bool dismissAll();

// True while a pop-up menu is being tracked.
bool isTracking();

}  // namespace user::menus
