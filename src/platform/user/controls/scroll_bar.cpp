#include "platform/user/controls/scroll_bar.h"

#include <algorithm>

namespace user::controls {

namespace {

// Rounded to the nearest whole number, halves away from zero; the divisor is positive.
int divideRounded(long long numerator, long long divisor) {
    long long half = divisor / 2;
    return static_cast<int>(numerator >= 0 ? (numerator + half) / divisor
                                           : -((-numerator + half) / divisor));
}

// A grey 3-D box in a black outline: the arrow buttons and the thumb.  Raised,
// it has a white edge at the top and left and a double shadow at the bottom
// and right; pushed in, a single shadow line at the top and left.
void paintBox(gdi::Painter& painter, const gdi::Rect& box, bool pressed) {
    painter.frameRect(box, gdi::kBlack);
    gdi::Rect inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    painter.fillRect(inner, gdi::kLightGrey);
    if (inner.empty()) return;
    if (pressed) {
        painter.fillRect({inner.left, inner.top, inner.right, inner.top + 1}, gdi::kDarkGrey);
        painter.fillRect({inner.left, inner.top, inner.left + 1, inner.bottom}, gdi::kDarkGrey);
        return;
    }
    painter.bevel(inner, gdi::Bevel::Raised);
    painter.fillRect({inner.left + 1, inner.bottom - 2, inner.right - 1, inner.bottom - 1},
                     gdi::kDarkGrey);
    painter.fillRect({inner.right - 2, inner.top + 1, inner.right - 1, inner.bottom - 1},
                     gdi::kDarkGrey);
}

}  // namespace

ScrollBar::ScrollBar(const gdi::Rect& rect, Orientation orientation, const ScrollRange& range,
                     bool enabled)
    : rect_(rect), orientation_(orientation), range_(range), enabled_(enabled),
      position_(std::clamp(range.position, range.min, std::max(range.min, highest()))) {}

int ScrollBar::highest() const {
    int last = range_.page > 0 ? range_.max - range_.page + 1 : range_.max;
    return std::max(range_.min, last);
}

int ScrollBar::start() const { return orientation_ == Orientation::Vertical ? rect_.top : rect_.left; }
int ScrollBar::end() const {
    return orientation_ == Orientation::Vertical ? rect_.bottom : rect_.right;
}
int ScrollBar::thickness() const {
    return orientation_ == Orientation::Vertical ? rect_.width() : rect_.height();
}

// Square arrows, unless the bar is too short for two of them.
int ScrollBar::arrowLength() const { return std::max(0, std::min(thickness(), (end() - start()) / 2)); }

int ScrollBar::travelFrom() const { return start() + arrowLength() - 1; }

int ScrollBar::thumbLength() const {
    int room = (end() - arrowLength() + 1) - travelFrom();
    // The 3.1 thumb is square; a track too short for one shows none.
    return canScroll() && room >= thickness() ? thickness() : 0;
}

int ScrollBar::travelLength() const {
    return (end() - arrowLength() + 1) - travelFrom() - thumbLength();
}

gdi::Rect ScrollBar::span(int from, int to) const {
    if (orientation_ == Orientation::Vertical) return {rect_.left, from, rect_.right, to};
    return {from, rect_.top, to, rect_.bottom};
}

gdi::Rect ScrollBar::lineUpArrow() const { return span(start(), start() + arrowLength()); }
gdi::Rect ScrollBar::lineDownArrow() const { return span(end() - arrowLength(), end()); }

int ScrollBar::along(int x, int y) const { return orientation_ == Orientation::Vertical ? y : x; }

int ScrollBar::thumbStart() const {
    int positions = highest() - lowest();
    if (positions <= 0) return travelFrom();
    return travelFrom() +
           divideRounded(static_cast<long long>(position_ - lowest()) * travelLength(), positions);
}

gdi::Rect ScrollBar::thumbRect() const {
    if (thumbLength() == 0) return {};
    return span(thumbStart(), thumbStart() + thumbLength());
}

int ScrollBar::positionForThumbAt(int thumbAt) const {
    if (travelLength() <= 0) return position_;
    int moved = std::clamp(thumbAt - travelFrom(), 0, travelLength());
    return lowest() +
           divideRounded(static_cast<long long>(moved) * (highest() - lowest()), travelLength());
}

ScrollPart ScrollBar::hitTest(int x, int y) const {
    if (!rect_.contains(x, y) || !canScroll()) return ScrollPart::None;
    if (lineUpArrow().contains(x, y)) return ScrollPart::LineUp;
    if (lineDownArrow().contains(x, y)) return ScrollPart::LineDown;
    gdi::Rect thumb = thumbRect();
    if (thumb.contains(x, y)) return ScrollPart::Thumb;
    // Without a thumb the track still pages, split at its middle.
    int split = thumb.empty() ? (start() + end()) / 2 : thumbStart();
    return along(x, y) < split ? ScrollPart::PageUp : ScrollPart::PageDown;
}

void ScrollBar::paint(gdi::Painter& painter, ScrollPart pressed) const {
    if (rect_.empty()) return;
    painter.fillRect(rect_, gdi::kLightGrey);
    painter.frameRect(rect_, gdi::kBlack);
    paintArrow(painter, lineUpArrow(), true, pressed == ScrollPart::LineUp);
    paintArrow(painter, lineDownArrow(), false, pressed == ScrollPart::LineDown);
    if (gdi::Rect thumb = thumbRect(); !thumb.empty()) paintBox(painter, thumb, false);
}

void ScrollBar::paintArrow(gdi::Painter& painter, const gdi::Rect& button, bool towardsStart,
                           bool pressed) const {
    if (button.empty()) return;
    paintBox(painter, button, pressed);
    bool vertical = orientation_ == Orientation::Vertical;
    int alongFrom = vertical ? button.top : button.left;
    int alongTo = vertical ? button.bottom : button.right;
    int acrossFrom = vertical ? button.left : button.top;
    int acrossTo = vertical ? button.right : button.bottom;
    // A triangle a quarter of the button deep, its tip towards where it scrolls.
    int rows = std::max(1, thickness() / 4);
    int shift = pressed ? 1 : 0;
    int first = (alongFrom + alongTo) / 2 - rows / 2 + shift;
    int middle = (acrossFrom + acrossTo - 1) / 2 + shift;
    gdi::Colour ink = canScroll() ? gdi::kBlack : gdi::kDarkGrey;
    for (int row = 0; row < rows; ++row) {
        int at = towardsStart ? first + row : first + rows - 1 - row;
        if (vertical)
            painter.fillRect({middle - row, at, middle + row + 1, at + 1}, ink);
        else
            painter.fillRect({at, middle - row, at + 1, middle + row + 1}, ink);
    }
}

}  // namespace user::controls
