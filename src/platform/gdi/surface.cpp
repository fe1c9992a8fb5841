/*
 * Holds a picture of logical size as one row-major vector of device pixels, scale by scale of them
 * for each logical pixel. Logical reads and writes are cut to the bounds. Fill, blit, crop and
 * resize all intersect rectangles first, then fill or copy whole device rows. copyRows also
 * samples sources drawn at another scale.
 */
#include "platform/gdi/surface.h"

#include <algorithm>

namespace gdi {

Rect intersect(const Rect& a, const Rect& b) {
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    // Rectangles that miss each other give an all-zero Rect: {0,0,5,5} and {10,10,20,20} meet as
    // {10,10,5,5}, which is empty.
    if (r.empty()) return {};
    return r;
}

// A negative size becomes 0, and any scale other than 2 becomes 1.
Surface::Surface(int width, int height, Colour fill, int scale)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), scale_(scale == 2 ? 2 : 1),
      pixels_(static_cast<std::size_t>(deviceWidth()) * static_cast<std::size_t>(deviceHeight()),
              fill) {}

Colour Surface::at(int x, int y) const {
    if (!bounds().contains(x, y)) return 0;
    return pixels_[index(x * scale_, y * scale_)];
}

void Surface::set(int x, int y, Colour colour) {
    if (!bounds().contains(x, y)) return;
    if (scale_ == 1) {
        // Masking keeps the top byte of every stored pixel at zero.
        pixels_[index(x, y)] = colour & 0xFFFFFF;
        return;
    }
    // At scale 2 one logical pixel is a 2 x 2 block of device pixels.
    fill({x, y, x + 1, y + 1}, colour);
}

void Surface::fill(const Rect& area, Colour colour) {
    // The area is cut in logical coordinates before scaling, so the device rows filled never leave
    // the vector.
    Rect part = intersect(area, bounds()).scaledBy(scale_);
    if (part.empty()) return;
    for (int y = part.top; y < part.bottom; ++y) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(index(part.left, y));
        std::fill(row, row + part.width(), colour & 0xFFFFFF);
    }
}

void Surface::resize(int width, int height, Colour fill) {
    // The same size keeps the surface as it is, and the scale is never changed.
    if (width == width_ && height == height_) return;
    Surface resized(width, height, fill, scale_);
    resized.blit(*this, 0, 0);
    *this = std::move(resized);
}

// The logical rectangle `from` of `source` to x, y here, device row by device
// row; a source of another scale is sampled, each device pixel here taking
// the one of the source that lies under its corner.
void Surface::copyRows(const Surface& source, const Rect& from, int x, int y) {
    Rect to = from.movedBy(x - from.left, y - from.top).scaledBy(scale_);
    if (source.scale_ == scale_) {
        for (int row = 0; row < to.height(); ++row) {
            auto start = source.pixels_.begin() +
                         static_cast<std::ptrdiff_t>(source.index(from.left * scale_, from.top * scale_ + row));
            std::copy(start, start + to.width(),
                      pixels_.begin() + static_cast<std::ptrdiff_t>(index(to.left, to.top + row)));
        }
        return;
    }
    // Source at scale 2 and this at 1: column c reads source column from.left*2 + c*2. The other
    // way round, column*1/2 repeats each source pixel twice.
    for (int row = 0; row < to.height(); ++row)
        for (int column = 0; column < to.width(); ++column)
            pixels_[index(to.left + column, to.top + row)] =
                source.pixels_[source.index(from.left * source.scale_ + column * source.scale_ / scale_,
                                            from.top * source.scale_ + row * source.scale_ / scale_)];
}

void Surface::blit(const Surface& source, int x, int y) {
    Rect target = intersect(bounds(), {x, y, x + source.width(), y + source.height()});
    if (target.empty()) return;
    // The clipped target is moved back into the source's own coordinates.
    copyRows(source, target.movedBy(-x, -y), target.left, target.top);
}

Surface Surface::crop(const Rect& area) const {
    Rect inside = intersect(bounds(), area);
    // The crop keeps this surface's scale, and an area off the surface gives a 0 x 0 result.
    Surface result(inside.width(), inside.height(), 0xFFFFFF, scale_);
    if (!inside.empty()) result.copyRows(*this, inside, 0, 0);
    return result;
}

}  // namespace gdi
