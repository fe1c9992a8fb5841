// A window's menu bar: the row of pop-up titles under its caption.  A click on
// a title, or Alt and its mnemonic, drops its pop-up down; the choice reaches
// the window as WM_COMMAND.
#pragma once

#include <optional>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/win16.h"

namespace user::menu_bar {

// The bar's height, its line below included.
inline constexpr int kHeight = 19;

struct Title {
    size_t index;  // the item's position in the menu
    gdi::Rect box;  // in the bar, from its left end
};

// Where each title sits in a bar of the given width: from the left, the
// MF_HELP one and those after it at the right end.
std::vector<Title> layOut(HMENU menu, int width);

// Drops down the pop-up of title `index` of the window's bar and tracks it.
void openTitle(HWND window, size_t index);
// The title under a screen point, if any.
std::optional<size_t> titleAt(HWND window, POINT screenPoint);
// The title whose mnemonic is `key` (a letter or digit, any case).
std::optional<size_t> titleForKey(HWND window, char key);

// The title dropped down now in the window's bar, shown highlighted.
std::optional<size_t> openTitleOf(HWND window);

}  // namespace user::menu_bar
