/*
 * Works out where a top-level window's client area lies inside its frame, caption and menu bar,
 * and paints those parts. borderOf, captionOf and menuBarOf give each band's thickness from the
 * window's style, and clientArea, insideFrame and drawFrame stack them in the same order: border,
 * caption with its black line, then menu bar. Child windows get none of these bands. drawFrame
 * paints from the outside in: black edge, grey rings of a thick frame, menu bar, then caption,
 * boxes and title.
 */
#include "platform/gdi/frame.h"

#include <algorithm>

#include "platform/gdi/text/font.h"
#include "platform/gdi/objects.h"
#include "platform/user/menus/menu_bar.h"
#include "platform/user/menus/menus.h"

namespace gdi {

namespace {

constexpr int kThickFrame = 4;  // black, two greys, black
constexpr int kCaptionHeight = 18;  // and a black line below it
constexpr int kButtonSize = 18;

// Both bits of WS_CAPTION must be set; WS_BORDER alone gives no caption.
bool hasCaption(const user::Window& w) { return (w.style & WS_CAPTION) == WS_CAPTION; }

// A thick frame is 4 pixels; a single border or dialog frame is 1.
int borderOf(const user::Window& w) {
    if (user::isChild(w)) return 0;
    if (w.style & WS_THICKFRAME) return kThickFrame;
    return (w.style & (WS_BORDER | WS_DLGFRAME)) ? 1 : 0;
}

int captionOf(const user::Window& w) {
    // The extra 1 is the black line under the caption.
    return !user::isChild(w) && hasCaption(w) ? kCaptionHeight + 1 : 0;
}

// A small grey button with a black triangle pointing up or down.
void drawSizeButton(Painter& painter, const Rect& box, bool up) {
    painter.fillRect(box, kLightGrey);
    painter.bevel({box.left, box.top, box.right, box.bottom}, Bevel::Raised);
    int centre = (box.left + box.right) / 2;
    // Row 0 is the tip, 1 pixel wide; the rows then span 3, 5 and 7 pixels, from row 7 of the box
    // down, or from row 10 up.
    for (int row = 0; row < 4; ++row) {
        int y = up ? box.top + 7 + row : box.top + 10 - row;
        painter.fillRect({centre - row, y, centre + row + 1, y + 1}, kBlack);
    }
}

int menuBarOf(const user::Window& w) {
    // Zero for child windows and for windows with no menu handle.
    return !user::isChild(w) && w.menuBar ? user::menu_bar::kHeight : 0;
}

// The menu bar: white, the titles in black with their mnemonics, the one
// dropped down in the highlight colour, a black line below.
void drawMenuBar(Painter& painter, const user::Window& window, const Rect& bar) {
    painter.fillRect(bar, kWhite);
    painter.fillRect({bar.left, bar.bottom - 1, bar.right, bar.bottom}, kBlack);
    // The bar and its bottom line are still drawn when the handle finds no menu.
    const user::menus::Menu* menu = user::menus::find(window.menuBar);
    if (!menu) return;
    auto dropped = user::menu_bar::openTitleOf(window.handle);
    Painter inside = painter.within(bar);
    for (const auto& title : user::menu_bar::layOut(window.menuBar, bar.width())) {
        Rect box = title.box.movedBy(bar.left, bar.top);
        const auto& item = menu->items[title.index];
        bool highlighted = dropped && *dropped == title.index;
        if (highlighted) inside.fillRect(box, systemColour(COLOR_HIGHLIGHT));
        // A disabled title stays dark grey even while dropped down.
        Colour ink = !item.isEnabled() ? kDarkGrey : highlighted ? kWhite : kBlack;
        int textY = box.top + (box.height() - Font::system().metrics().height) / 2;
        inside.text(box.left + 8, textY, item.text, ink, true);
    }
}

}  // namespace

Rect clientArea(const user::Window& window) {
    int width = window.normal.right - window.normal.left;
    int height = window.normal.bottom - window.normal.top;
    int border = borderOf(window);
    // For example, a 200 by 100 window with a thick frame, caption and a menu bar of height M gets
    // {4, 23 + M, 196, 96}.
    Rect client{border, border + captionOf(window) + menuBarOf(window), width - border,
                height - border};
    // When the bands leave no room, an empty rectangle at the border's corner is returned instead.
    if (client.empty()) return {border, border, border, border};
    return client;
}

Rect insideFrame(const user::Window& window) {
    int width = window.normal.right - window.normal.left;
    int height = window.normal.bottom - window.normal.top;
    int border = borderOf(window);
    // As clientArea, but the menu bar stays inside.
    Rect inside{border, border + captionOf(window), width - border, height - border};
    if (inside.empty()) return {border, border, border, border};
    return inside;
}

void drawFrame(Painter& painter, const user::Window& window, int x, int y, bool active) {
    int border = borderOf(window);
    // Windows with no border, children among them, get nothing drawn.
    if (border == 0) return;
    const RECT& r = window.normal;
    // Only the size comes from normal; the position is the x, y given.
    Rect outer{x, y, x + r.right - r.left, y + r.bottom - r.top};
    painter.frameRect(outer, kBlack);
    // Four nested one-pixel rings: black at 0, the border colour at 1 and 2, black at 3.
    if (border == kThickFrame) {
        Colour grey = systemColour(active ? COLOR_ACTIVEBORDER : COLOR_INACTIVEBORDER);
        for (int i = 1; i < kThickFrame - 1; ++i)
            painter.frameRect({outer.left + i, outer.top + i, outer.right - i, outer.bottom - i}, grey);
        painter.frameRect({outer.left + 3, outer.top + 3, outer.right - 3, outer.bottom - 3}, kBlack);
    }
    if (menuBarOf(window)) {
        // The menu bar starts below the caption's black line, inside the border.
        int top = outer.top + border + captionOf(window);
        drawMenuBar(painter, window,
                    {outer.left + border, top, outer.right - border, top + menuBarOf(window)});
    }
    if (!captionOf(window)) return;
    Rect bar{outer.left + border, outer.top + border, outer.right - border,
             outer.top + border + kCaptionHeight};
    painter.fillRect(bar, systemColour(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
    painter.fillRect({bar.left, bar.bottom, bar.right, bar.bottom + 1}, kBlack);
    Rect textArea = bar;
    if (window.style & WS_SYSMENU) {
        // The system menu box: a grey square holding a bar like a menu's edge.
        Rect box{bar.left, bar.top, bar.left + kButtonSize, bar.bottom};
        painter.fillRect(box, kLightGrey);
        painter.fillRect({box.right, box.top, box.right + 1, box.bottom}, kBlack);
        painter.fillRect({box.left + 3, box.top + 7, box.right - 3, box.top + 11}, kWhite);
        painter.frameRect({box.left + 3, box.top + 7, box.right - 3, box.top + 11}, kBlack);
        textArea.left = box.right + 1;
    }
    // Maximize takes the right end first, then minimize to its left; each uses 18 pixels plus a
    // black line on its left, so both take 38 pixels from the title.
    if (window.style & WS_MAXIMIZEBOX) {
        Rect box{textArea.right - kButtonSize, bar.top, textArea.right, bar.bottom};
        drawSizeButton(painter, box, true);
        textArea.right = box.left - 1;
        painter.fillRect({box.left - 1, box.top, box.left, box.bottom}, kBlack);
    }
    if (window.style & WS_MINIMIZEBOX) {
        Rect box{textArea.right - kButtonSize, bar.top, textArea.right, bar.bottom};
        drawSizeButton(painter, box, false);
        textArea.right = box.left - 1;
        painter.fillRect({box.left - 1, box.top, box.left, box.bottom}, kBlack);
    }
    Colour ink = systemColour(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT);
    int width = textWidth(window.text);
    // The title is centred in what is left; one wider than that starts at the left edge instead,
    // through the max below.
    int textX = (textArea.left + textArea.right - width) / 2;
    // Centred vertically in the 18-pixel caption.
    int textY = bar.top + (kCaptionHeight - Font::system().metrics().height) / 2;
    painter.within(textArea).text(std::max(textX, textArea.left), textY, window.text, ink);
}

}  // namespace gdi
