// A scroll bar that lives inside a control (the list box, the combo box's list):
// not a window of its own but a rectangle the control paints, asks what a point
// hits, and turns a dragged thumb into a position.
//
// It is a value made afresh from the control's state whenever it is needed, so
// it never falls out of step with what it shows.
#pragma once

#include "platform/gdi/painter.h"

namespace user::controls {

enum class Orientation { Vertical, Horizontal };

// The parts of a scroll bar, named by what a press on them does.
enum class ScrollPart { None, LineUp, LineDown, PageUp, PageDown, Thumb };

// What the bar stands for, in the control's own units (lines, pixels).
struct ScrollRange {
    int min = 0;
    int max = 0;       // the last unit
    int page = 0;      // how many units are seen at once; 0 when that does not apply
    int position = 0;  // the first unit seen
};

class ScrollBar {
public:
    // Arrow buttons are square; across the bar it is this wide (or high).
    static constexpr int kThickness = 16;

    ScrollBar(const gdi::Rect& rect, Orientation orientation, const ScrollRange& range,
              bool enabled = true);

    const gdi::Rect& rect() const { return rect_; }
    Orientation orientation() const { return orientation_; }
    // The positions the bar can take: from min to the last one at which a whole
    // page still lies inside the range.
    int lowest() const { return range_.min; }
    int highest() const;
    int position() const { return position_; }
    // Disabled, or with nowhere to go, it shows no thumb and answers no presses.
    bool canScroll() const { return enabled_ && highest() > lowest(); }

    // `pressed` is drawn pushed in (an arrow held down).
    void paint(gdi::Painter& painter, ScrollPart pressed = ScrollPart::None) const;

    ScrollPart hitTest(int x, int y) const;
    // Empty when there is no thumb.
    gdi::Rect thumbRect() const;
    // How far along the bar a point lies: y on a vertical bar, x on a horizontal one.
    int along(int x, int y) const;
    // Where along the bar the thumb starts for the current position.
    int thumbStart() const;
    // The position the thumb stands for when dragged to start at `start` along
    // the bar; beyond either end of its travel, the end's position.
    int positionForThumbAt(int start) const;

private:
    int start() const;  // along the bar
    int end() const;
    int thickness() const;
    int arrowLength() const;
    // The thumb moves from the up arrow's last line to the down arrow's first,
    // sharing those lines at the ends of its travel.
    int travelFrom() const;
    int travelLength() const;  // how far the thumb's start can move
    int thumbLength() const;   // 0 when there is no thumb
    // The part of the bar from `from` to `to` along it, as wide as the bar.
    gdi::Rect span(int from, int to) const;
    gdi::Rect lineUpArrow() const;
    gdi::Rect lineDownArrow() const;
    void paintArrow(gdi::Painter& painter, const gdi::Rect& button, bool towardsStart,
                    bool pressed) const;

    gdi::Rect rect_;
    Orientation orientation_;
    ScrollRange range_;
    bool enabled_;
    int position_;
};

}  // namespace user::controls
