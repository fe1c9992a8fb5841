#include "platform/gdi/menu_painter.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/gdi/text/font.h"
#include "platform/machine/journal_entry.h"
#include "platform/gdi/objects.h"
#include "platform/user/menus/menu_text.h"
#include "platform/user/menus/menus.h"

namespace gdi {

namespace {

using user::menus::Item;

constexpr int kArrowHeight = 7;  // rows of the sub-menu arrow; it is half as wide, plus one
constexpr int kArrowRight = 6;   // from the item's right edge to the arrow's point

// A solid triangle pointing right, near the item's right edge, centred on the row.
void drawArrow(Painter& painter, const Rect& item, Colour colour) {
    int tip = item.right - kArrowRight;
    int top = item.top + (item.height() - kArrowHeight) / 2;
    int half = kArrowHeight / 2;
    for (int row = 0; row < kArrowHeight; ++row) {
        int length = half + 1 - std::abs(row - half);
        painter.fillRect({tip - half - 1, top + row, tip - half - 1 + length, top + row + 1},
                         colour);
    }
}

// A solid triangle in the middle of a scroll strip, pointing up (-1) or down
// (1); grey when the menu cannot scroll that way any more.
void drawScrollArrow(Painter& painter, const Rect& strip, int direction, bool canScroll) {
    Colour colour = canScroll ? kBlack : systemColour(COLOR_GRAYTEXT);
    int half = kArrowHeight / 2;
    int centre = strip.left + strip.width() / 2;
    int top = strip.top + (strip.height() - (half + 1)) / 2;
    for (int row = 0; row <= half; ++row) {
        int width = direction < 0 ? row : half - row;
        painter.fillRect({centre - width, top + row, centre + width + 1, top + row + 1}, colour);
    }
}

void drawSeparator(Painter& painter, const Rect& item) {
    int y = item.top + item.height() / 2;
    painter.fillRect({item.left, y, item.right, y + 1}, kBlack);
}

void drawItem(Painter& painter, const Item& item, const Rect& box, bool highlighted) {
    if (item.isSeparator()) {
        drawSeparator(painter, box);
        return;
    }
    Colour text = systemColour(COLOR_MENUTEXT);
    if (highlighted) {
        painter.fillRect(box, systemColour(COLOR_HIGHLIGHT));
        text = systemColour(COLOR_HIGHLIGHTTEXT);
    }
    if (!item.isEnabled()) text = systemColour(COLOR_GRAYTEXT);
    int y = box.top + (box.height() - Font::system().metrics().height) / 2;
    std::string_view accelerator = user::menus::acceleratorOf(item.text);
    int acceleratorWidth = accelerator.empty() ? 0 : textWidth(accelerator, true);
    int room = box.width() - user::menus::kTextLeft - user::menus::kTextRight -
               (accelerator.empty() ? 0 : user::menus::kAcceleratorGap + acceleratorWidth);
    painter.text(box.left + user::menus::kTextLeft, y, fittedLabel(user::menus::labelOf(item.text), room), text, true);
    if (!accelerator.empty())
        painter.text(box.right - user::menus::kTextRight - acceleratorWidth, y, accelerator, text, true);
    if (item.isPopup()) drawArrow(painter, box, text);
}

}  // namespace

std::string fittedLabel(std::string_view label, int room) {
    if (textWidth(label, true) <= room) return std::string(label);
    // No one reads further than this into one line of a menu.
    constexpr size_t kLongestCut = 1024;
    constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
    std::string text = host::bytesToUtf8(label.substr(0, std::min(label.size(), kLongestCut)));
    // Cut only between characters.
    std::vector<size_t> cuts;
    for (size_t at = 0; at <= text.size(); ++at)
        if (at == text.size() || (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80) cuts.push_back(at);
    auto fits = [&](size_t cut) { return textWidth(text.substr(0, cut) + std::string(kEllipsis), true) <= room; };
    size_t low = 0, high = cuts.size() - 1;
    while (low < high) {
        size_t middle = (low + high + 1) / 2;
        if (fits(cuts[middle]))
            low = middle;
        else
            high = middle - 1;
    }
    return text.substr(0, cuts[low]) + std::string(kEllipsis);
}

void drawMenu(Painter& painter, const user::menus::OpenMenu& open) {
    const user::menus::Menu* menu = user::menus::find(open.menu);
    if (!menu || !open.layout) return;
    Rect pane = open.box;
    painter.fillRect(pane, systemColour(COLOR_MENU));
    painter.frameRect(pane, kBlack);
    Painter inside = painter.within(open.viewport());
    // Every item is looked at, but only those in view are drawn: a long menu
    // costs what the screen shows.
    size_t count = std::min(menu->items.size(), open.layout->items.size());
    for (size_t i = 0; i < count; ++i) {
        const Item& item = menu->items[i];
        Rect box = open.itemOnScreen(i);
        // The bar of a column break stands in the gap before the new column, full height.
        if (i > 0 && (item.flags & MF_MENUBARBREAK)) {
            int x = box.left - user::menus::kColumnBar;
            inside.fillRect({x, pane.top, x + 1, pane.bottom}, kBlack);
        }
        if (open.shows(i)) drawItem(inside, item, box, static_cast<int>(i) == open.highlighted);
    }
    if (open.scrolls()) {
        drawScrollArrow(painter, open.upArrow(), -1, open.scroll > 0);
        drawScrollArrow(painter, open.downArrow(), 1, open.scroll < open.maxScroll());
    }
}

std::optional<Rect> openMenusRect() {
    auto menus = user::menus::openMenus();
    if (menus.empty()) return std::nullopt;
    Rect all = menus.front().box;
    for (const auto& open : menus) {
        all.left = std::min(all.left, open.box.left);
        all.top = std::min(all.top, open.box.top);
        all.right = std::max(all.right, open.box.right);
        all.bottom = std::max(all.bottom, open.box.bottom);
    }
    return all;
}

}  // namespace gdi
