// One open pop-up menu as the screen shows it: its place, how far it is
// scrolled, and where its items and scroll arrows lie.
//
// A menu taller than the screen is shown as tall as the screen, with a strip at
// its top and bottom holding an arrow; the items scroll between the two strips.
// A menu that fits has no strips and never scrolls.
#pragma once

#include <memory>

#include "platform/user/menus/menu_layout.h"

namespace user::menus {

// The height of each scroll strip, its arrow included.
constexpr int kScrollStrip = 12;

struct OpenMenu {
    HMENU menu = 0;
    Box box;  // on the screen
    std::shared_ptr<const Layout> layout;  // the item boxes, from the menu's own corner
    int highlighted = -1;
    int scroll = 0;  // how many pixels of items have gone up past the top strip

    bool scrolls() const;
    int maxScroll() const;
    // Where the items show, inside the frame and between the strips.
    Box viewport() const;
    Box upArrow() const;
    Box downArrow() const;
    // An item's box on the screen as scrolled now; it may lie outside the viewport.
    Box itemOnScreen(size_t index) const;
    // True when some of the item shows.
    bool shows(size_t index) const;
    // Scrolls by that many pixels (up when negative), within what the menu holds.
    void scrollBy(int pixels);
    // Scrolls as little as brings the whole item into the viewport.
    void scrollToShow(size_t index);
};

// The box a menu of that layout takes when opened at `at` (its top-left
// corner, before it is kept on a screen of that size): never taller than the screen.
Box shownBox(const Layout& layout, int x, int y, int screenHeight);

}  // namespace user::menus
