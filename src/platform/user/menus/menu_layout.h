// Where a pop-up menu's items lie: what hit-testing needs now and what the
// painter will draw later.  Geometry is in plain ints, since a long menu can
// reach past what 16-bit coordinates hold before it is kept on the screen.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/user/menus/menus.h"

namespace user::menus {

// A box on the screen, as the painter measures them.
using Box = gdi::Rect;

// The border around a menu: a sub-menu opens this much above its item, so that
// its first item lines up with the item that opened it.
constexpr int kMenuFrame = 1;
// Inside an item: room for a check mark before the text and for a sub-menu's
// arrow after it.
constexpr int kTextLeft = 16;
constexpr int kTextRight = 16;
// Between a column's labels and the text after their tabs.
constexpr int kAcceleratorGap = 16;
// The line an MF_MENUBARBREAK draws between columns, with its margin.
constexpr int kColumnBar = 2;

struct Layout {
    int width = 0;
    int height = 0;
    std::vector<Box> items;  // one per item, from the menu's top-left corner
};

// The width of text as shown in a menu ('&' marks already taken out), in the
// System font.
int textWidth(std::string_view shown);
// The height of an item that is not a separator: a line of text and a margin.
int itemHeight();

// No menu is laid out wider than this, whatever its monitor.
constexpr int kNoWidthLimit = 1 << 20;

// Lays the items out in columns: an item with MF_MENUBREAK or MF_MENUBARBREAK
// starts a new one.  Within a column, text after a tab lines up in a column of
// its own at the right.  A column is never wider than `widest` (the menu's
// monitor): a label too long for it is cut, and drawn ending in "...".
Layout layOut(const Menu& menu, int widest = kNoWidthLimit);
// The same, measured once and kept until the menu's items change or it opens
// on a monitor of another width: opening a long menu again costs only what is
// drawn.
std::shared_ptr<const Layout> layoutOf(const Menu& menu, int widest = kNoWidthLimit);

}  // namespace user::menus
