// A picture in memory: what every window, and the whole screen, is drawn into.
//
// Its size and every place on it are in logical pixels, the ones windows are
// laid out in; it holds device pixels, `scale` by `scale` of them to a logical
// pixel (display_scale.h), so that text can be drawn finer than the layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/gdi/display_scale.h"

namespace gdi {

// A colour as 0x00RRGGBB, the order the pixels are kept in.
using Colour = std::uint32_t;

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool empty() const { return right <= left || bottom <= top; }
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    Rect movedBy(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    Rect scaledBy(int factor) const {
        return {left * factor, top * factor, right * factor, bottom * factor};
    }
};

Rect intersect(const Rect& a, const Rect& b);

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Colour fill = 0xFFFFFF, int scale = displayScale());

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_, height_}; }

    int scale() const { return scale_; }
    int deviceWidth() const { return width_ * scale_; }
    int deviceHeight() const { return height_ * scale_; }
    Rect deviceBounds() const { return {0, 0, deviceWidth(), deviceHeight()}; }

    // In logical pixels.  Outside the surface, reads give black and writes are
    // dropped.  A read gives the logical pixel's top-left device pixel.
    Colour at(int x, int y) const;
    void set(int x, int y, Colour colour);
    // Every pixel of `area` that lies on the surface, in one colour.
    void fill(const Rect& area, Colour colour);

    // One device pixel, for what is drawn finer than a logical pixel (text).
    // Inline: text sets its pixels one by one.
    Colour atDevice(int x, int y) const {
        return deviceBounds().contains(x, y) ? pixels_[index(x, y)] : 0;
    }
    void setDevice(int x, int y, Colour colour) {
        if (deviceBounds().contains(x, y)) pixels_[index(x, y)] = colour & 0xFFFFFF;
    }

    // The device pixels, row by row: deviceWidth() x deviceHeight() of them.
    const std::vector<Colour>& pixels() const { return pixels_; }

    // A new size keeps what was drawn where both sizes overlap; the rest is `fill`.
    void resize(int width, int height, Colour fill = 0xFFFFFF);

    // Copies `source` with its top-left corner at x, y.
    void blit(const Surface& source, int x, int y);
    // The part of the surface inside `area`, cut to the surface.
    Surface crop(const Rect& area) const;

private:
    std::size_t index(int deviceX, int deviceY) const {
        return static_cast<std::size_t>(deviceY) * static_cast<std::size_t>(deviceWidth()) +
               static_cast<std::size_t>(deviceX);
    }
    void copyRows(const Surface& source, const Rect& from, int x, int y);

    int width_ = 0;
    int height_ = 0;
    int scale_ = 1;
    std::vector<Colour> pixels_;
};

}  // namespace gdi
