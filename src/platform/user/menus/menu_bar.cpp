/*
 * Lays out a window's menu bar titles, finds the title under a screen point or for a mnemonic key,
 * and drops a title's pop-up down for tracking. Each query lays the bar out afresh from the
 * window's current menu, measured against the strip above its client area, so no title positions
 * are kept between calls. While openTitle tracks a pop-up, it records the window and title in the
 * shared `dropped` state, which openTitleOf reads to highlight that title. SetMenu and GetMenu
 * attach and read the bar's menu handle.
 */
#include "platform/user/menus/menu_bar.h"

#include <cctype>
#include <optional>

#include "platform/gdi/frame.h"
#include "platform/gdi/painter.h"
#include "platform/user/menus/menu_text.h"
#include "platform/user/menus/menu_tracking.h"
#include "platform/user/menus/menus.h"
#include "platform/user/windows/windows.h"

namespace user::menu_bar {

namespace {

constexpr int kTitlePadding = 8;  // on each side of a title's text

// Set only for the length of a trackBarPopup call; a zero window means no title is dropped, so
// openTitleOf answers nothing for any handle then.
struct Dropped {
    HWND window = 0;
    size_t index = 0;
} dropped;

// The screen rectangle of the bar: the strip above the client area.
gdi::Rect barRect(HWND handle) {
    POINT origin = clientOrigin(handle);
    RECT client = clientRect(handle);
    // Top is kHeight above the client origin and bottom one row above it, so the strip is kHeight
    // rows tall, its line included.
    return {origin.x, origin.y - kHeight, origin.x + client.right, origin.y - 1};
}

}  // namespace

std::vector<Title> layOut(HMENU handle, int width) {
    std::vector<Title> titles;
    const menus::Menu* menu = menus::find(handle);
    if (!menu) return titles;
    int x = 0;
    // The first MF_HELP item splits the bar; with none, helpFrom stays at the item count and every
    // title goes to the left.
    size_t helpFrom = menu->items.size();
    for (size_t i = 0; i < menu->items.size(); ++i)
        if (menu->items[i].flags & MF_HELP) helpFrom = std::min(helpFrom, i);
    for (size_t i = 0; i < helpFrom; ++i) {
        int w = gdi::textWidth(menu->items[i].text, true) + 2 * kTitlePadding;
        titles.push_back({i, {x, 0, x + w, kHeight - 1}});
        x += w;
    }
    // The titles from the help one on sit at the right end, in their order.
    int right = width;
    // Walks back from the last title so each is placed just left of the one after it, and inserts
    // it at helpFrom to keep menu order; e.g. width 200 with left titles ending at x=80, a help
    // title 50 wide sits at 150..200, and the max keeps it from overlapping the left ones.
    for (size_t i = menu->items.size(); i-- > helpFrom;) {
        int w = gdi::textWidth(menu->items[i].text, true) + 2 * kTitlePadding;
        int left = std::max(x, right - w);
        titles.insert(titles.begin() + static_cast<long>(helpFrom), {i, {left, 0, left + w, kHeight - 1}});
        right = left;
    }
    return titles;
}

std::optional<size_t> titleAt(HWND handle, POINT at) {
    const Window* window = find(handle);
    if (!window || !window->menuBar) return std::nullopt;
    gdi::Rect bar = barRect(handle);
    for (const Title& title : layOut(window->menuBar, bar.width()))
        if (title.box.movedBy(bar.left, bar.top).contains(at.x, at.y)) return title.index;
    return std::nullopt;
}

std::optional<size_t> titleForKey(HWND handle, char key) {
    const Window* window = find(handle);
    const menus::Menu* menu = window ? menus::find(window->menuBar) : nullptr;
    if (!menu) return std::nullopt;
    // Both sides are folded to lower case, so 'F' and 'f' both find "&File"; the first matching
    // title wins.
    key = static_cast<char>(std::tolower(static_cast<unsigned char>(key)));
    for (size_t i = 0; i < menu->items.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(menus::mnemonicOf(menu->items[i].text))) == key)
            return i;
    return std::nullopt;
}

void openTitle(HWND handle, size_t index) {
    // The arrow keys may step from one title's pop-up to the next, round the bar.
    for (size_t steps = 0; steps < 64; ++steps) {
        // Window and menu are looked up afresh on each pass, since the program may have changed or
        // removed them while the last pop-up was tracked.
        const Window* window = find(handle);
        const menus::Menu* menu = window ? menus::find(window->menuBar) : nullptr;
        if (!menu || index >= menu->items.size()) return;
        const menus::Item& item = menu->items[index];
        if (!item.isEnabled()) return;
        if (!item.isPopup()) {
            // A title without a pop-up is a command of its own.
            PostMessage(handle, WM_COMMAND, item.id, 0);
            return;
        }
        gdi::Rect bar = barRect(handle);
        int left = bar.left;
        for (const Title& title : layOut(window->menuBar, bar.width()))
            if (title.index == index) left = bar.left + title.box.left;
        dropped = {handle, index};
        int step = menus::trackBarPopup(item.popup(), {static_cast<INT>(left), static_cast<INT>(bar.bottom + 1)}, handle);
        dropped = {};
        // A step of zero ends the walk; a nonzero step asks for the neighbouring title's pop-up.
        if (step == 0) return;
        size_t count = menu->items.size();
        // Adding count keeps the sum non-negative before the modulo: index 0, step -1, count 5
        // gives (0+5+4)%5 = 4, the last title.
        index = (index + count + static_cast<size_t>(step + static_cast<int>(count))) % count;
    }
}

std::optional<size_t> openTitleOf(HWND handle) {
    if (dropped.window != handle || !handle) return std::nullopt;
    return dropped.index;
}

}  // namespace user::menu_bar

BOOL SetMenu(HWND handle, HMENU menu) {
    user::Window* window = user::find(handle);
    // Child windows cannot have a bar; a null menu removes the bar, while an unknown menu handle
    // is refused and the bar is left as it was.
    if (!window || user::isChild(*window)) return FALSE;
    if (menu && !user::menus::find(menu)) return FALSE;
    window->menuBar = menu;
    return TRUE;
}

HMENU GetMenu(HWND handle) {
    const user::Window* window = user::find(handle);
    return window ? window->menuBar : 0;
}

void DrawMenuBar(HWND) {
    // The bar is part of the frame, which the screen draws afresh each time.
}
