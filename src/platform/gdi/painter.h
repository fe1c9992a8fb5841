// Drawing into a surface: what paint code is handed.  Coordinates are relative
// to an origin (a window's corner on its surface) and nothing lands outside the
// clipping rectangle.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/gdi/surface.h"
#include "platform/res/icon_map.h"

namespace gdi {

// The greys of the Windows 3.1 3-D look.
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kLightGrey = 0xC0C0C0;
inline constexpr Colour kDarkGrey = 0x808080;
inline constexpr Colour kBlack = 0x000000;

enum class Bevel { Raised, Sunken };

// Text as shown: its characters without mnemonic marks, and which one is underlined.
struct ShownText {
    std::u32string characters;
    std::optional<size_t> underlined;
};

// With `mnemonics`, "&x" underlines x and "&&" is one '&'.
ShownText shownText(std::string_view bytes, bool mnemonics);

class Painter {
public:
    explicit Painter(Surface& surface);
    // `clip` is in surface coordinates; `originX`, `originY` is where 0, 0 falls.
    Painter(Surface& surface, const Rect& clip, int originX, int originY);

    const Rect& clip() const { return clip_; }
    // The same painter kept inside `area` (in its own coordinates) as well.
    Painter within(const Rect& area) const;

    void pixel(int x, int y, Colour colour);
    void fillRect(const Rect& rect, Colour colour);
    // A one-pixel border just inside `rect`.
    void frameRect(const Rect& rect, Colour colour);
    // From the first point to the second, the last pixel left out, as LineTo draws.
    void line(int x0, int y0, int x1, int y1, Colour colour);
    // A one-pixel 3-D edge just inside `rect`: light top and left when raised.
    void bevel(const Rect& rect, Bevel kind);
    // Palette icon at x, y; its transparent pixels leave what is beneath.
    void drawIcon(const res::IconImage& icon, int x, int y);

    // Draws one line of text with the top of its cell at x, y; returns its width.
    int text(int x, int y, std::string_view bytes, Colour colour, bool mnemonics = false);
    int text(int x, int y, const ShownText& shown, Colour colour);

private:
    Surface& surface_;
    Rect clip_;
    int originX_ = 0;
    int originY_ = 0;
};

// The width of a line of text in the System font, mnemonic marks not counted.
int textWidth(std::string_view bytes, bool mnemonics = false);

}  // namespace gdi
