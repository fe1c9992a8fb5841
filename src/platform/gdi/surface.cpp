#include "platform/gdi/surface.h"

#include <algorithm>

namespace gdi {

Rect intersect(const Rect& a, const Rect& b) {
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (r.empty()) return {};
    return r;
}

Surface::Surface(int width, int height, Colour fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

Colour Surface::at(int x, int y) const {
    if (!bounds().contains(x, y)) return 0;
    return pixels_[index(x, y)];
}

void Surface::set(int x, int y, Colour colour) {
    if (bounds().contains(x, y)) pixels_[index(x, y)] = colour & 0xFFFFFF;
}

void Surface::fill(const Rect& area, Colour colour) {
    Rect part = intersect(area, bounds());
    if (part.empty()) return;
    for (int y = part.top; y < part.bottom; ++y) {
        auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(index(part.left, y));
        std::fill(row, row + part.width(), colour & 0xFFFFFF);
    }
}

void Surface::resize(int width, int height, Colour fill) {
    if (width == width_ && height == height_) return;
    Surface resized(width, height, fill);
    resized.blit(*this, 0, 0);
    *this = std::move(resized);
}

void Surface::blit(const Surface& source, int x, int y) {
    Rect target = intersect(bounds(), {x, y, x + source.width(), y + source.height()});
    for (int row = target.top; row < target.bottom; ++row) {
        auto from = source.pixels_.begin() +
                    static_cast<long>(source.index(target.left - x, row - y));
        std::copy(from, from + target.width(), pixels_.begin() + static_cast<long>(index(target.left, row)));
    }
}

Surface Surface::crop(const Rect& area) const {
    Rect inside = intersect(bounds(), area);
    Surface result(inside.width(), inside.height());
    for (int row = 0; row < inside.height(); ++row)
        for (int column = 0; column < inside.width(); ++column)
            result.set(column, row, at(inside.left + column, inside.top + row));
    return result;
}

}  // namespace gdi
