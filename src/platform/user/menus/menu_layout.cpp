#include "platform/user/menus/menu_layout.h"

#include <algorithm>

#include "platform/gdi/text/font.h"
#include "platform/gdi/painter.h"
#include "platform/user/menus/menu_text.h"

namespace user::menus {

namespace {

constexpr int kItemMargin = 2;  // above and below the text of an item
constexpr int kSeparatorHeight = 8;
// No one reads a menu item this long; the cap keeps the arithmetic small.
constexpr size_t kLongestMeasured = 1024;
// A label cut to fit its monitor keeps at least this much.
constexpr int kShortestLabel = 32;

// The widest label and the widest accelerator text of a column's items.
struct ColumnText {
    int label = 0;
    int accelerator = 0;

    void add(const Item& item) {
        if (item.isSeparator()) return;
        label = std::max(label, textWidth(shownText(labelOf(item.text))));
        accelerator = std::max(accelerator, textWidth(shownText(acceleratorOf(item.text))));
    }
    // The column's width, the labels cut so that it is no wider than `widest`.
    int width(int widest) const {
        int others = kTextLeft + kTextRight + (accelerator > 0 ? kAcceleratorGap + accelerator : 0);
        int room = std::max(widest - others, kShortestLabel);
        return others + std::min(label, room);
    }
};

}  // namespace

int textWidth(std::string_view shown) {
    return gdi::textWidth(shown.substr(0, std::min(shown.size(), kLongestMeasured)));
}

int itemHeight() { return gdi::Font::system().metrics().height + kItemMargin; }

Layout layOut(const Menu& menu, int widest) {
    Layout layout;
    layout.items.resize(menu.items.size());
    const int height = itemHeight();
    int x = kMenuFrame;
    int y = kMenuFrame;
    int lowest = kMenuFrame;
    ColumnText column;
    size_t columnStart = 0;
    auto endColumn = [&](size_t end) {
        int width = column.width(widest - 2 * kMenuFrame);
        for (size_t i = columnStart; i < end; ++i) {
            layout.items[i].left = x;
            layout.items[i].right = x + width;
        }
        lowest = std::max(lowest, y);
        x += width;
    };
    for (size_t i = 0; i < menu.items.size(); ++i) {
        const Item& item = menu.items[i];
        if (i > 0 && item.startsColumn()) {
            endColumn(i);
            if (item.flags & MF_MENUBARBREAK) x += kColumnBar;
            columnStart = i;
            column = {};
            y = kMenuFrame;
        }
        int itemHeight = item.isSeparator() ? kSeparatorHeight : height;
        layout.items[i].top = y;
        layout.items[i].bottom = y + itemHeight;
        y += itemHeight;
        column.add(item);
    }
    endColumn(menu.items.size());
    layout.width = x + kMenuFrame;
    layout.height = lowest + kMenuFrame;
    return layout;
}

std::shared_ptr<const Layout> layoutOf(const Menu& menu, int widest) {
    if (!menu.laidOut || menu.laidOutWithin != widest) {
        menu.laidOut = std::make_shared<const Layout>(layOut(menu, widest));
        menu.laidOutWithin = widest;
    }
    return menu.laidOut;
}

}  // namespace user::menus
