/*
 * Maps byte positions in an edit field's text to pixel places on its line, and pixel places back
 * to positions. The constructor decodes the bytes, records where each shown character starts, and
 * gets one span per character from the font layer. Each method turns a byte position into a
 * character index by searching those starts, then reads that character's left or right edge
 * according to its own direction.
 */
#include "platform/user/controls/edit/edit_layout.h"

#include <algorithm>
#include <cstdlib>

#include "platform/user/controls/edit/edit_text.h"

namespace user::controls {

TextLayout::TextLayout(std::string_view bytes)
    : characters_(gdi::decodeText(bytes)),
      starts_(characterStarts(bytes)),
      spans_(gdi::layoutSpans(characters_)) {
    // The extra entry lets indexOf map the text's end to one past the last character, where
    // caretBefore answers with end_.
    starts_.push_back(bytes.size());
    // Spans need not grow along the text, so the width is the furthest right edge of any of them.
    for (const gdi::CharacterSpan& span : spans_) width_ = std::max(width_, span.right);
    end_ = gdi::layoutEdges(characters_).back();
}

size_t TextLayout::indexOf(size_t position) const {
    // upper_bound finds the first start beyond position, and the entry before it holds the
    // position: with starts 0, 2, 3 and position 1, the index is 0.
    auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
    return static_cast<size_t>(after - starts_.begin()) - 1;
}

int TextLayout::caretBefore(size_t index) const {
    if (index < spans_.size())
        return spans_[index].rightToLeft ? spans_[index].right : spans_[index].left;
    // After the last character: the end of the line, its right end unless the
    // line reads right to left, whatever direction its last word runs.
    return end_;
}

int TextLayout::xOf(size_t position) const {
    return caretBefore(indexOf(std::min(position, starts_.back())));
}

size_t TextLayout::positionNearest(int x) const {
    size_t best = 0;
    // Index spans_.size() stands for the line's end, so the end of the text is a candidate too.
    for (size_t i = 1; i <= spans_.size(); ++i)
        if (std::abs(caretBefore(i) - x) < std::abs(caretBefore(best) - x)) best = i;
    return starts_[best];
}

size_t TextLayout::characterAt(int x) const {
    for (size_t i = 0; i < spans_.size(); ++i)
        if (x >= spans_[i].left && x < spans_[i].right) return starts_[i];
    // Left of the whole line, the leftmost character is meant; right of it, the end.
    auto leftmost = std::min_element(spans_.begin(), spans_.end(),
                                     [](const auto& a, const auto& b) { return a.left < b.left; });
    // A leftmost span exists only when the line has characters; an empty line always answers with
    // its length.
    if (leftmost != spans_.end() && x < leftmost->left)
        return starts_[static_cast<size_t>(leftmost - spans_.begin())];
    return starts_.back();
}

std::vector<gdi::Rect> TextLayout::spansOf(size_t from, size_t to, int origin, int top,
                                           int bottom) const {
    std::vector<gdi::Rect> rects;
    size_t first = indexOf(std::min(from, starts_.back()));
    size_t last = indexOf(std::min(to, starts_.back()));
    // Only characters first to last - 1 are covered, so an empty or reversed range gives no
    // rectangles.
    for (size_t i = first; i < last && i < spans_.size(); ++i)
        rects.push_back({origin + spans_[i].left, top, origin + spans_[i].right, bottom});
    return rects;
}

}  // namespace user::controls
