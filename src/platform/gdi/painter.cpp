/*
 * Turns drawing calls made in a window's own coordinates into writes on a Surface. Each call adds
 * the origin, then is cut to the clip rectangle before it touches any pixel. Text first goes
 * through shownText, which drops mnemonic marks and remembers the underlined character. It is then
 * drawn in device pixels by the Font for the surface's scale, and its width is returned in logical
 * pixels. within() makes a narrower painter that shares the same surface and origin.
 */
#include "platform/gdi/painter.h"

#include <cstdlib>

#include "platform/gdi/text/font.h"

namespace gdi {

ShownText shownText(std::string_view bytes, bool mnemonics) {
    std::u32string decoded = decodeText(bytes);
    if (!mnemonics) return {decoded, std::nullopt};
    ShownText shown;
    for (size_t i = 0; i < decoded.size(); ++i) {
        // A mark is skipped and the character after it is kept; "A&&B" shows "A&B", and "&File"
        // shows "File" with index 0 underlined.
        if (decoded[i] == U'&' && i + 1 < decoded.size()) {
            ++i;
            // Only the first marked character is underlined: "&a&b" shows "ab" with index 0
            // underlined.
            if (decoded[i] != U'&' && !shown.underlined) shown.underlined = shown.characters.size();
        } else if (decoded[i] == U'&') {
            continue;  // a lone mark at the end shows nothing
        }
        shown.characters.push_back(decoded[i]);
    }
    return shown;
}

int textWidth(std::string_view bytes, bool mnemonics) {
    return layoutWidth(shownText(bytes, mnemonics).characters);
}

Painter::Painter(Surface& surface) : surface_(surface), clip_(surface.bounds()) {}

Painter::Painter(Surface& surface, const Rect& clip, int originX, int originY)
    : surface_(surface), clip_(intersect(clip, surface.bounds())), originX_(originX),
      originY_(originY) {}

Painter Painter::within(const Rect& area) const {
    Rect inSurface{area.left + originX_, area.top + originY_, area.right + originX_,
                   area.bottom + originY_};
    // The new clip is the intersection with this one, so a child never draws beyond its parent; an
    // area off the clip gives an empty clip and draws nothing.
    return Painter(surface_, intersect(clip_, inSurface), originX_, originY_);
}

void Painter::pixel(int x, int y, Colour colour) {
    x += originX_;
    y += originY_;
    if (clip_.contains(x, y)) surface_.set(x, y, colour);
}

void Painter::fillRect(const Rect& rect, Colour colour) {
    // intersect gives an empty Rect when the shifted rectangle misses the clip, and Surface::fill
    // then does nothing.
    surface_.fill(intersect(clip_, {rect.left + originX_, rect.top + originY_, rect.right + originX_,
                                    rect.bottom + originY_}),
                  colour);
}

void Painter::frameRect(const Rect& rect, Colour colour) {
    if (rect.empty()) return;
    fillRect({rect.left, rect.top, rect.right, rect.top + 1}, colour);
    fillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, colour);
    fillRect({rect.left, rect.top, rect.left + 1, rect.bottom}, colour);
    fillRect({rect.right - 1, rect.top, rect.right, rect.bottom}, colour);
}

// Bresenham with one combined error term, and the end point is never drawn. Equal end points draw
// nothing. (0,0) to (3,1) sets (0,0), (1,0) and (2,1).
void Painter::line(int x0, int y0, int x1, int y1, Colour colour) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    while (x0 != x1 || y0 != y1) {
        pixel(x0, y0, colour);
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

void Painter::bevel(const Rect& rect, Bevel kind) {
    if (rect.empty()) return;
    Colour light = kind == Bevel::Raised ? kWhite : kDarkGrey;
    Colour dark = kind == Bevel::Raised ? kDarkGrey : kWhite;
    // The light edges stop one pixel short, so the dark edges own the top-right and bottom-left
    // corners.
    fillRect({rect.left, rect.top, rect.right - 1, rect.top + 1}, light);
    fillRect({rect.left, rect.top, rect.left + 1, rect.bottom - 1}, light);
    fillRect({rect.left, rect.bottom - 1, rect.right, rect.bottom}, dark);
    fillRect({rect.right - 1, rect.top, rect.right, rect.bottom}, dark);
}

void Painter::drawIcon(const res::IconImage& icon, int x, int y) {
    for (int row = 0; row < icon.height; ++row)
        for (int column = 0; column < icon.width; ++column) {
            std::uint8_t index = icon.at(column, row);
            // An index past the palette draws nothing.
            if (index < res::kVgaPalette.size()) pixel(x + column, y + row, res::kVgaPalette[index]);
        }
}

int Painter::text(int x, int y, std::string_view bytes, Colour colour, bool mnemonics) {
    return text(x, y, shownText(bytes, mnemonics), colour);
}

// Text is drawn in device pixels with the font of the surface's scale, so that
// at scale 2 its letters are finer than the logical pixels around them.
int Painter::text(int x, int y, const ShownText& shown, Colour colour) {
    int scale = surface_.scale();
    const Font& font = Font::forScale(scale);
    // The clip, the start point and the font all work in device pixels here.
    Rect clip = clip_.scaledBy(scale);
    int left = (x + originX_) * scale;
    int top = (y + originY_) * scale;
    font.draw(surface_, clip, left, top, shown.characters, colour);
    if (shown.underlined) {
        // A line as thick as a logical pixel, a logical pixel below the baseline.
        text::Place under = font.places(shown.characters)[*shown.underlined];
        int start = left + under.left;
        int end = left + under.right;
        // The underline starts one logical pixel below the baseline and is `scale` device pixels
        // thick.
        int underline = top + font.metrics().ascent + scale;
        Rect line = intersect(clip, {start, underline, end, underline + scale});
        for (int row = line.top; row < line.bottom; ++row)
            for (int column = line.left; column < line.right; ++column)
                surface_.setDevice(column, row, colour);
    }
    // Rounded up to whole logical pixels, as layoutWidth measures it.
    return (font.width(shown.characters) + scale - 1) / scale;
}

}  // namespace gdi
