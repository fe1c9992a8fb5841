#include "platform/user/menus/menu_layout.h"

#include <algorithm>

#include "platform/gdi/font.h"
#include "platform/gdi/painter.h"
#include "platform/user/menus/menu_text.h"

namespace user::menus {

namespace {

constexpr int kItemMargin = 2;  // above and below the text of an item
constexpr int kSeparatorHeight = 8;
// No one reads a menu item this long; the cap keeps the arithmetic small.
constexpr size_t kLongestMeasured = 1024;
constexpr int kAcceleratorGap = 16;  // between the labels and the accelerator column

// The widest label and the widest accelerator text of a column's items.
struct ColumnText {
    int label = 0;
    int accelerator = 0;

    void add(const Item& item) {
        if (item.isSeparator()) return;
        label = std::max(label, textWidth(shownText(labelOf(item.text))));
        accelerator = std::max(accelerator, textWidth(shownText(acceleratorOf(item.text))));
    }
    int width() const {
        int text = label + (accelerator > 0 ? kAcceleratorGap + accelerator : 0);
        return kTextLeft + text + kTextRight;
    }
};

}  // namespace

int textWidth(std::string_view shown) {
    return gdi::textWidth(shown.substr(0, std::min(shown.size(), kLongestMeasured)));
}

int itemHeight() { return gdi::Font::system().metrics().height + kItemMargin; }

Layout layOut(const Menu& menu) {
    Layout layout;
    layout.items.resize(menu.items.size());
    const int height = itemHeight();
    int x = kMenuFrame;
    int y = kMenuFrame;
    int lowest = kMenuFrame;
    ColumnText column;
    size_t columnStart = 0;
    auto endColumn = [&](size_t end) {
        int width = column.width();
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

std::shared_ptr<const Layout> layoutOf(const Menu& menu) {
    if (!menu.laidOut) menu.laidOut = std::make_shared<const Layout>(layOut(menu));
    return menu.laidOut;
}

}  // namespace user::menus
