#include "platform/user/menu_layout.h"

#include <algorithm>

#include "platform/user/menu_text.h"

namespace user::menus {

namespace {

constexpr int kItemHeight = 18;
constexpr int kSeparatorHeight = 8;
constexpr int kCharacterWidth = 8;
// No one reads a menu item this long; the cap keeps the arithmetic small.
constexpr size_t kLongestMeasured = 1024;
constexpr int kTextLeft = 16;        // room for a check mark
constexpr int kTextRight = 16;       // room for the arrow of a sub-menu item
constexpr int kAcceleratorGap = 16;  // between the label and the accelerator text
constexpr int kColumnBar = 2;        // the line an MF_MENUBARBREAK draws between columns

int itemWidth(const Item& item) {
    if (item.isSeparator()) return 0;
    int width = kTextLeft + textWidth(shownText(labelOf(item.text))) + kTextRight;
    std::string_view accelerator = acceleratorOf(item.text);
    if (!accelerator.empty()) width += kAcceleratorGap + textWidth(shownText(accelerator));
    return width;
}

}  // namespace

int textWidth(std::string_view shown) {
    return static_cast<int>(std::min(shown.size(), kLongestMeasured)) * kCharacterWidth;
}

Layout layOut(const Menu& menu) {
    Layout layout;
    layout.items.resize(menu.items.size());
    int x = kMenuFrame;
    int y = kMenuFrame;
    int lowest = kMenuFrame;
    int columnWidth = 0;
    size_t columnStart = 0;
    auto endColumn = [&](size_t end) {
        for (size_t i = columnStart; i < end; ++i) {
            layout.items[i].left = x;
            layout.items[i].right = x + columnWidth;
        }
        lowest = std::max(lowest, y);
        x += columnWidth;
    };
    for (size_t i = 0; i < menu.items.size(); ++i) {
        const Item& item = menu.items[i];
        if (i > 0 && item.startsColumn()) {
            endColumn(i);
            if (item.flags & MF_MENUBARBREAK) x += kColumnBar;
            columnStart = i;
            columnWidth = 0;
            y = kMenuFrame;
        }
        int height = item.isSeparator() ? kSeparatorHeight : kItemHeight;
        layout.items[i].top = y;
        layout.items[i].bottom = y + height;
        y += height;
        columnWidth = std::max(columnWidth, itemWidth(item));
    }
    endColumn(menu.items.size());
    layout.width = x + kMenuFrame;
    layout.height = lowest + kMenuFrame;
    return layout;
}

}  // namespace user::menus
