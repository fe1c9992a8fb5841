// What one top-level window, or one open pop-up menu, looks like on the screen:
// its place and its pixels, with the pixels through which the desktop shows.
// The headless screen is put together from these, and the X11 host shows each
// in a window of its own, so both show the same pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/user/menus/menu_view.h"
#include "platform/win16.h"

namespace gdi {

inline constexpr Colour kActiveTitleColour = 0x000080;

struct Picture {
    Rect rect;       // on the screen
    Surface pixels;  // the size of rect
    // Per device pixel, row by row: whether it hides what lies beneath, so
    // that the letters of an icon's title keep their own shape at any scale.
    // Empty when every pixel does.
    std::vector<bool> opaque;

    // Of the device pixel at x, y.
    bool isOpaque(int x, int y) const;
};

// A visible top-level window: an open one as what it drew inside its frame and
// caption, a minimized one as its class icon with its title below (where the
// icon is transparent, and around the title's letters unless it is active, the
// desktop shows).  Nothing for a hidden window or a handle that is no top-level
// window.
std::optional<Picture> windowPicture(HWND topLevel);

// Everything a top-level window's picture is made from.  Two equal states give
// the same picture, so a screen showing the picture of one need not draw it
// again for the other; whatever windowPicture comes to read belongs here too.
struct PictureState {
    uint32_t created = 0;
    LONG style = 0;
    RECT place{};
    POINT iconAt{};
    std::string text;
    const void* icon = nullptr;
    bool active = false;
    uint64_t drawn = 0;  // the revision of what the program drew (window_surfaces.h)
    HMENU menuBar = 0;
    std::vector<std::pair<UINT, std::string>> menuTitles;  // each one's flags and text
    std::optional<size_t> droppedTitle;

    bool operator==(const PictureState& other) const;
};

// The state windowPicture would draw the window's picture from; nothing where
// it would give no picture.
std::optional<PictureState> pictureState(HWND topLevel);

// Every open pop-up menu, the top one first; each hides all it covers.
std::vector<Picture> menuPictures();
// One open menu as it looks now.
Picture menuPicture(const user::menus::OpenMenu& open);

// An icon's title cut into lines that fit under it, at most two; words that
// fit on neither line stay on the second.
std::vector<std::string> iconTitleLines(std::string_view title);
// Where the title of an icon at x, y goes.
Rect iconTitleRect(std::string_view title, int iconX, int iconY);

}  // namespace gdi
