/*
 * Works out where one open menu's items and scroll arrows fall on the screen and how far it may
 * scroll. Each query is computed afresh from box, layout and scroll, so moving or scrolling the
 * menu needs no other update.
 */
#include "platform/user/menus/menu_view.h"

#include <algorithm>

namespace user::menus {

bool OpenMenu::scrolls() const { return layout && layout->height > box.height(); }

int OpenMenu::maxScroll() const {
    // For example, a layout 500 high shown in a box 400 high may scroll 500 - 400 + 24 = 124
    // pixels.
    return scrolls() ? layout->height - box.height() + 2 * kScrollStrip : 0;
}

Box OpenMenu::viewport() const {
    int strip = scrolls() ? kScrollStrip : 0;
    return {box.left + kMenuFrame, box.top + kMenuFrame + strip, box.right - kMenuFrame,
            box.bottom - kMenuFrame - strip};
}

Box OpenMenu::upArrow() const {
    if (!scrolls()) return {};
    return {box.left + kMenuFrame, box.top + kMenuFrame, box.right - kMenuFrame,
            box.top + kMenuFrame + kScrollStrip};
}

Box OpenMenu::downArrow() const {
    if (!scrolls()) return {};
    return {box.left + kMenuFrame, box.bottom - kMenuFrame - kScrollStrip, box.right - kMenuFrame,
            box.bottom - kMenuFrame};
}

Box OpenMenu::itemOnScreen(size_t index) const {
    if (!layout || index >= layout->items.size()) return {};
    int strip = scrolls() ? kScrollStrip : 0;
    // The top strip pushes items down, and scrolling lifts them.
    return layout->items[index].movedBy(box.left, box.top + strip - scroll);
}

bool OpenMenu::shows(size_t index) const {
    Box item = itemOnScreen(index);
    Box view = viewport();
    // Strict comparisons: an item only touching the viewport's edge does not count as shown.
    return item.bottom > view.top && item.top < view.bottom;
}

// A menu that does not scroll has a maximum of 0, so its scroll stays 0.
void OpenMenu::scrollBy(int pixels) { scroll = std::clamp(scroll + pixels, 0, maxScroll()); }

void OpenMenu::scrollToShow(size_t index) {
    if (!scrolls()) return;
    Box item = itemOnScreen(index);
    Box view = viewport();
    // An item above the viewport scrolls up to align tops, and one below scrolls down to align
    // bottoms.
    if (item.top < view.top)
        scrollBy(item.top - view.top);
    else if (item.bottom > view.bottom)
        scrollBy(item.bottom - view.bottom);
}

Box shownBox(const Layout& layout, int x, int y, int screenHeight) {
    // A negative screen height counts as 0; a layout 500 high on a screen 400 high gets a box 400
    // high.
    return {x, y, x + layout.width, y + std::min(layout.height, std::max(screenHeight, 0))};
}

}  // namespace user::menus
