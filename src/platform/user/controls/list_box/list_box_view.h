// How a list box looks: where its lines and scroll bars lie inside its window,
// which line a point is on, and the painting of it all.
//
// The lines fill what is inside the border and the scroll bars, one System font
// line (16 pixels) each, a partly hidden last line included; the window is never
// shrunk to a whole number of lines.  The scroll bars lie along the right and
// bottom edges, sharing the border's line as Windows 3.1 drew them.
#pragma once

#include <optional>

#include "platform/gdi/painter.h"
#include "platform/user/controls/list_box/list_box_model.h"
#include "platform/user/controls/scroll_bar.h"
#include "platform/user/controls/list_box/tab_stops.h"
#include "platform/win16.h"

namespace user::controls {

// What decides the picture besides the lines.
struct ListBoxLook {
    LONG style = 0;
    int extent = 0;     // how wide the lines may be, for horizontal scrolling, in pixels
    int scrolledX = 0;  // how far the lines are shifted left
    bool enabled = true;
    bool focused = false;
    const TabStops* tabs = nullptr;
    // An arrow held down, drawn pushed in.
    Orientation pressedBar = Orientation::Vertical;
    ScrollPart pressedPart = ScrollPart::None;
};

class ListBoxView {
public:
    static constexpr int kLineHeight = 16;
    // The text starts this far inside the list, as Windows left it.
    static constexpr int kTextMargin = 2;

    ListBoxView(const gdi::Rect& client, const ListBoxModel& model, const ListBoxLook& look);

    const gdi::Rect& list() const { return list_; }
    // Whole lines that fit: what a page is.
    int pageLines() const { return pageLines_; }
    int highestScrolledX() const;
    const std::optional<ScrollBar>& bar(Orientation orientation) const {
        return orientation == Orientation::Vertical ? vertical_ : horizontal_;
    }
    // The line shown at height y of the list, or kNone below the last line or outside the list.
    int lineAt(int y) const;
    // Where a line is (or would be) shown, in the window's coordinates.
    gdi::Rect lineRect(int index) const;

    void paint(gdi::Painter& painter) const;

private:
    void paintLine(gdi::Painter& painter, int index) const;

    gdi::Rect client_;
    const ListBoxModel& model_;
    ListBoxLook look_;
    gdi::Rect list_;
    int pageLines_ = 1;
    std::optional<ScrollBar> vertical_;
    std::optional<ScrollBar> horizontal_;
};

}  // namespace user::controls
