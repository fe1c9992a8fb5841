/*
 * Builds the on-screen pictures of top-level windows and open menus, and the state a window's
 * picture is drawn from. windowPicture sends a visible top-level window either to openPicture,
 * which lays the frame over the pixels the program drew in its held surface, or to iconicPicture,
 * which draws the class icon and its wrapped title twice to learn which pixels are transparent.
 * pictureState reads the same inputs, so a caller can compare two states and skip redrawing.
 * iconTitleLines and iconTitleRect serve both the drawing and the sizing, so the title's box and
 * its text agree.
 */
#include "platform/gdi/window_picture.h"

#include <algorithm>

#include "platform/gdi/text/font.h"
#include "platform/gdi/frame.h"
#include "platform/gdi/menu_painter.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/window_surfaces.h"
#include "platform/res/icons.h"
#include "platform/user/menus/menu_bar.h"
#include "platform/user/menus/menu_tracking.h"
#include "platform/user/menus/menus.h"
#include "platform/user/windows/placement.h"
#include "platform/user/windows/windows.h"

namespace gdi {

namespace {

// Icon places are 76 pixels apart; a title a little narrower keeps neighbours apart.
constexpr int kTitleWidth = 72;
constexpr int kTitleGap = 2;  // between the icon and its title
constexpr int kTitleMargin = 2;  // around the text, inside the highlight
constexpr size_t kTitleLines = 2;

// Splits on spaces alone, so runs of spaces, and leading or trailing ones, give no empty words; a
// tab stays inside a word. An empty or all-space title gives no words.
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

Rect unite(const Rect& a, const Rect& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// A painter that draws in screen coordinates onto the picture of `area`.
Painter painterFor(Surface& surface, const Rect& area) {
    // The negative offset moves the area's top-left corner to the surface's origin: with area.left
    // 300, a shape drawn at screen x 305 lands at surface x 5.
    return Painter(surface, surface.bounds(), -area.left, -area.top);
}

const res::IconImage* classIcon(const user::Window& window) {
    return window.windowClass ? res::iconImage(window.windowClass->icon) : nullptr;
}

void drawIconTitle(Painter& painter, const user::Window& window, bool active) {
    auto lines = iconTitleLines(window.text);
    if (lines.empty()) return;
    Rect area = iconTitleRect(window.text, window.iconPosition.x, window.iconPosition.y);
    // Only the active icon's title gets the filled highlight; otherwise only the letters are
    // drawn, and the desktop shows between them.
    if (active) painter.fillRect(area, kActiveTitleColour);
    int lineHeight = Font::system().metrics().height;
    // Half the margin goes above the first line: with kTitleMargin 2 the text starts one pixel
    // below the box's top, and the margin added to the box's height leaves one pixel below the
    // last line.
    int y = area.top + kTitleMargin / 2;
    for (const auto& line : lines) {
        // Each line is centred on its own: in a box from 100 to 154, a 40-pixel line starts at
        // (254 - 40) / 2 = 107.
        int x = (area.left + area.right - textWidth(line)) / 2;
        painter.text(x, y, line, kWhite);
        y += lineHeight;
    }
}

void drawIconic(Surface& surface, const Rect& area, const user::Window& window, bool active) {
    Painter painter = painterFor(surface, area);
    if (const res::IconImage* icon = classIcon(window))
        painter.drawIcon(*icon, window.iconPosition.x, window.iconPosition.y);
    drawIconTitle(painter, window, active);
}

Picture iconicPicture(const user::Window& window, bool active) {
    const POINT& at = window.iconPosition;
    Rect area;
    // The picture covers only what is drawn: the icon square when the class has one, joined with
    // the title's box when the title has any words.
    if (classIcon(window)) area = {at.x, at.y, at.x + user::kIconSize, at.y + user::kIconSize};
    if (!iconTitleLines(window.text).empty())
        area = unite(area, iconTitleRect(window.text, at.x, at.y));
    // What the icon leaves undrawn is where the desktop shows: drawn once over
    // black and once over white, a pixel that differs was never drawn.
    Surface overBlack(area.width(), area.height(), kBlack);
    Surface overWhite(area.width(), area.height(), kWhite);
    // Both surfaces get identical drawing, so a pixel the drawing touched has the same colour in
    // both, while an untouched one keeps its black or white background.
    drawIconic(overBlack, area, window, active);
    drawIconic(overWhite, area, window, active);
    Picture picture{area, std::move(overBlack), {}};
    // One mask entry per device pixel, in the same row-by-row order as the surface's pixels, which
    // is the order isOpaque indexes.
    picture.opaque.resize(picture.pixels.pixels().size());
    for (size_t i = 0; i < picture.opaque.size(); ++i)
        picture.opaque[i] = picture.pixels.pixels()[i] == overWhite.pixels()[i];
    return picture;
}

// The top-level window behind a handle when the screen shows it; null for a
// hidden window or a handle that is no top-level window.
const user::Window* pictured(HWND topLevel) {
    const user::Window* window = user::find(topLevel);
    if (!window || topLevel == user::desktop() || user::isChild(*window) ||
        !user::isVisible(*window))
        return nullptr;
    return window;
}

bool samePoint(const POINT& a, const POINT& b) { return a.x == b.x && a.y == b.y; }

bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

Picture openPicture(const user::Window& window, bool active) {
    const RECT& r = window.normal;
    Rect area{r.left, r.top, r.right, r.bottom};
    Surface surface(area.width(), area.height(), kWhite);
    // A window larger than its picture so far shows white where nothing was drawn.
    if (const Surface* drawn = existingWindowSurface(window.handle)) surface.blit(*drawn, 0, 0);
    Painter painter(surface);
    drawFrame(painter, window, 0, 0, active);
    return {area, std::move(surface), {}};
}

}  // namespace

// Coordinates are device pixels within the surface, and anything outside its device bounds counts
// as transparent. An empty mask means the whole picture hides what lies beneath, as open windows
// and menus do.
bool Picture::isOpaque(int x, int y) const {
    if (!pixels.deviceBounds().contains(x, y)) return false;
    if (opaque.empty()) return true;
    return opaque[static_cast<size_t>(y) * static_cast<size_t>(pixels.deviceWidth()) +
                  static_cast<size_t>(x)];
}

std::optional<Picture> windowPicture(HWND topLevel) {
    const user::Window* window = pictured(topLevel);
    if (!window) return std::nullopt;
    bool active = topLevel == user::currentActive();
    if (user::isMinimized(*window)) return iconicPicture(*window, active);
    return openPicture(*window, active);
}

Picture menuPicture(const user::menus::OpenMenu& open) {
    Surface surface(open.box.width(), open.box.height());
    Painter painter = painterFor(surface, open.box);
    drawMenu(painter, open);
    return {open.box, std::move(surface), {}};
}

bool PictureState::operator==(const PictureState& other) const {
    return created == other.created && style == other.style && sameRect(place, other.place) &&
           samePoint(iconAt, other.iconAt) && text == other.text && icon == other.icon &&
           active == other.active && drawn == other.drawn && menuBar == other.menuBar &&
           menuTitles == other.menuTitles && droppedTitle == other.droppedTitle;
}

std::optional<PictureState> pictureState(HWND topLevel) {
    const user::Window* window = pictured(topLevel);
    if (!window) return std::nullopt;
    PictureState state;
    state.created = window->created;
    state.style = window->style;
    state.place = window->normal;
    state.iconAt = window->iconPosition;
    state.text = window->text;
    state.icon = classIcon(*window);
    state.active = topLevel == user::currentActive();
    // The surface's revision is compared rather than its pixels: it moves on each time the surface
    // is taken for drawing, and is 0 while the window has none.
    state.drawn = windowSurfaceRevision(topLevel);
    state.menuBar = window->menuBar;
    if (const user::menus::Menu* bar = user::menus::find(window->menuBar)) {
        for (const auto& item : bar->items) state.menuTitles.emplace_back(item.flags, item.text);
        state.droppedTitle = user::menu_bar::openTitleOf(topLevel);
    }
    return state;
}

std::vector<Picture> menuPictures() {
    std::vector<Picture> pictures;
    for (const auto& open : user::menus::openMenus()) pictures.push_back(menuPicture(open));
    return pictures;
}

std::vector<std::string> iconTitleLines(std::string_view title) {
    std::vector<std::string> lines;
    for (std::string_view word : wordsOf(title)) {
        if (lines.empty()) {
            lines.emplace_back(word);
            continue;
        }
        // Greedy filling: a word joins the last line when the joined text fits kTitleWidth, or
        // when two lines already exist, so the second line takes every remaining word even past
        // the width. A single word wider than the width is never split.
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
    // The box is as wide as the widest line plus a margin on each side: a 50-pixel widest line
    // gives a box 54 pixels wide, its left edge 27 pixels left of the icon's centre.
    for (const auto& line : lines) width = std::max(width, textWidth(line));
    int height = static_cast<int>(lines.size()) * Font::system().metrics().height;
    int centre = iconX + user::kIconSize / 2;
    int left = centre - (width + 2 * kTitleMargin) / 2;
    int top = iconY + user::kIconSize + kTitleGap;
    return {left, top, left + width + 2 * kTitleMargin, top + height + kTitleMargin};
}

}  // namespace gdi
