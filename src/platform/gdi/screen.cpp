#include "platform/gdi/screen.h"

#include <algorithm>

#include "platform/gdi/font.h"
#include "platform/gdi/frame.h"
#include "platform/gdi/menu_painter.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/window_surfaces.h"
#include "platform/res/icons.h"
#include "platform/user/placement.h"
#include "platform/user/windows.h"

namespace gdi {

namespace {

// Icon places are 76 pixels apart; a title a little narrower keeps neighbours apart.
constexpr int kTitleWidth = 72;
constexpr int kTitleGap = 2;  // between the icon and its title
constexpr int kTitleMargin = 2;  // around the text, inside the highlight
constexpr size_t kTitleLines = 2;

std::vector<std::string_view> wordsOf(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

void drawIconTitle(Painter& painter, const user::Window& window, bool active) {
    auto lines = iconTitleLines(window.text);
    if (lines.empty()) return;
    Rect area = iconTitleRect(window.text, window.iconPosition.x, window.iconPosition.y);
    if (active) painter.fillRect(area, kActiveTitleColour);
    int lineHeight = Font::system().metrics().height;
    int y = area.top + kTitleMargin / 2;
    for (const auto& line : lines) {
        int x = (area.left + area.right - textWidth(line)) / 2;
        painter.text(x, y, line, kWhite);
        y += lineHeight;
    }
}

void drawIconic(Painter& painter, const user::Window& window, bool active) {
    if (window.windowClass)
        if (const res::IconImage* icon = res::iconImage(window.windowClass->icon))
            painter.drawIcon(*icon, window.iconPosition.x, window.iconPosition.y);
    drawIconTitle(painter, window, active);
}

void drawOpen(Surface& screen, Painter& painter, const user::Window& window, bool active) {
    const RECT& r = window.normal;
    if (const Surface* surface = existingWindowSurface(window.handle)) {
        screen.blit(*surface, r.left, r.top);
        // A window larger than its picture so far shows white where nothing was drawn.
        painter.fillRect({r.left + surface->width(), r.top, r.right, r.bottom}, kWhite);
        painter.fillRect({r.left, r.top + surface->height(), r.right, r.bottom}, kWhite);
    } else {
        painter.fillRect({r.left, r.top, r.right, r.bottom}, kWhite);
    }
    drawFrame(painter, window, r.left, r.top, active);
}

}  // namespace

std::vector<std::string> iconTitleLines(std::string_view title) {
    std::vector<std::string> lines;
    for (std::string_view word : wordsOf(title)) {
        if (lines.empty()) {
            lines.emplace_back(word);
            continue;
        }
        std::string joined = lines.back() + " " + std::string(word);
        if (textWidth(joined) <= kTitleWidth || lines.size() == kTitleLines)
            lines.back() = joined;
        else
            lines.emplace_back(word);
    }
    return lines;
}

Rect iconTitleRect(std::string_view title, int iconX, int iconY) {
    auto lines = iconTitleLines(title);
    int width = 0;
    for (const auto& line : lines) width = std::max(width, textWidth(line));
    int height = static_cast<int>(lines.size()) * Font::system().metrics().height;
    int centre = iconX + user::kIconSize / 2;
    int left = centre - (width + 2 * kTitleMargin) / 2;
    int top = iconY + user::kIconSize + kTitleGap;
    return {left, top, left + width + 2 * kTitleMargin, top + height + kTitleMargin};
}

Surface composeScreen(int width, int height) {
    Surface screen(width, height, kDesktopColour);
    Painter painter(screen);
    HWND active = user::currentActive();
    const auto& order = user::stackingOrder();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        HWND handle = *it;
        const user::Window* window = user::find(handle);
        if (!window || !user::isVisible(*window)) continue;
        if (user::isMinimized(*window))
            drawIconic(painter, *window, handle == active);
        else
            drawOpen(screen, painter, *window, handle == active);
    }
    drawOpenMenus(painter);
    return screen;
}

}  // namespace gdi
