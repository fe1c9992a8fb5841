// Pop-up menus while they are open: what a scripted session can do to them.
#pragma once

#include <string_view>
#include <vector>

#include "platform/user/menus/menu_view.h"

namespace user::menus {

// In the deepest open pop-up menu, chooses the item whose text without its '&'
// is `text`; an item that opens a sub-menu opens it.  False when no menu is open
// or no item has that text.
bool chooseByText(std::string_view text);

// Closes every open menu without a choice.  False when none was open.
bool dismissAll();

// True while a pop-up menu is being tracked.
bool isTracking();

// Tracks a menu bar title's pop-up as TrackPopupMenu does; returns -1 or 1 when
// the person stepped to the title on the left or right with the arrow keys, else 0.
int trackBarPopup(HMENU menu, POINT at, HWND owner);

// Tracks the owner's system menu dropped from the box on its caption; a second
// press on the box soon after chooses Close, as a double click on it does.
void trackFromSystemMenuBox(HMENU menu, POINT at, HWND owner);

// The open menus from the top one down to the deepest; none when no menu is open.
std::vector<OpenMenu> openMenus();

}  // namespace user::menus
