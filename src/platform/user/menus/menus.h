// The menu table: menus and their items, by 16-bit handle.
//
// A menu is a list of items; an item that opens a sub-menu holds the sub-menu's
// handle as its id, as AppendMenu is given it.  A sub-menu belongs to exactly one
// menu and is destroyed with it, so the table never holds a cycle or a menu that
// two parents would both destroy.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/win16.h"

namespace user::menus {

struct Layout;

struct Item {
    UINT flags = 0;
    UINT id = 0;  // for a pop-up item: the sub-menu's handle
    std::string text;

    bool isPopup() const { return (flags & MF_POPUP) != 0; }
    HMENU popup() const { return isPopup() ? static_cast<HMENU>(id) : 0; }
    // A separator, or an item with neither text nor id: the form a menu resource
    // gives a separator.  Neither can be chosen.
    bool isSeparator() const;
    bool isEnabled() const { return (flags & (MF_GRAYED | MF_DISABLED)) == 0; }
    bool startsColumn() const { return (flags & (MF_MENUBREAK | MF_MENUBARBREAK)) != 0; }
};

struct Menu {
    HMENU handle = 0;
    HMENU parent = 0;  // the menu that holds this one as a pop-up, or 0
    HWND systemMenuOf = 0;  // the window whose system menu this is, or 0
    std::vector<Item> items;
    // Where the items lie, kept from one showing to the next; any change to the
    // items drops it (see layoutOf).
    mutable std::shared_ptr<const Layout> laidOut;
    mutable int laidOutWithin = 0;  // the widest the kept layout was allowed

    void changed() { laidOut.reset(); }
};

// The menu's record, or null for a handle that is not (or no longer) a menu.
Menu* find(HMENU handle);

// A new empty menu, or 0 when the table is full.
HMENU create();

// Destroys the menu and its sub-menus; an item that held it goes from its parent.
bool destroy(HMENU handle);

// Attaches `submenu` to `menu` as a pop-up item; refused for a sub-menu that
// already has a parent or that holds `menu` itself.
bool appendPopup(HMENU menu, HMENU submenu, UINT flags, std::string_view text);

// A window's copy of the system menu, or 0 when it has none yet.
HMENU systemMenuOf(HWND window);
// True for a window's system menu (not its sub-menus).
bool isSystemMenu(HMENU menu);
// The window is going: its system menu goes with it.
void releaseSystemMenu(HWND window);

}  // namespace user::menus
