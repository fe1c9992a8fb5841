/*
 * Maps byte positions in an edit field's text to pixel places, taking characters to run left to
 * right. x_ holds each character's left edge and then the width, so each lookup turns a position
 * into a character index through starts_ and reads x_ there.
 */
#include "platform/user/controls/edit_layout.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/text/font.h"
#include "platform/user/controls/edit_text.h"

namespace user::controls {

TextLayout::TextLayout(std::string_view bytes)
    : characters_(gdi::decodeText(bytes)), starts_(characterStarts(bytes)) {
    starts_.push_back(bytes.size());
    x_ = gdi::layoutEdges(characters_);
}

size_t TextLayout::indexOf(size_t position) const {
    auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return static_cast<size_t>(after - starts_.begin()) - 1;
}

int TextLayout::xOf(size_t position) const {
    return x_[indexOf(std::min(position, starts_.back()))];
}

size_t TextLayout::positionNearest(int x) const {
    size_t best = 0;
    for (size_t i = 1; i < x_.size(); ++i)
        if (std::abs(x_[i] - x) < std::abs(x_[best] - x)) best = i;
    return starts_[best];
}

size_t TextLayout::characterAt(int x) const {
    // The character under x is the first one whose right edge, the next entry of x_, lies beyond
    // x; an x left of the line gives the first character.
    for (size_t i = 0; i + 1 < x_.size(); ++i)
        if (x < x_[i + 1]) return starts_[i];
    return starts_.back();
}

std::u32string_view TextLayout::shown(size_t from, size_t to) const {
    size_t first = indexOf(std::min(from, starts_.back()));
    size_t last = indexOf(std::min(to, starts_.back()));
    // A range that ends before it starts yields no characters.
    return std::u32string_view(characters_).substr(first, last > first ? last - first : 0);
}

}  // namespace user::controls
