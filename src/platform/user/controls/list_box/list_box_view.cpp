/*
 * Lays out a list box inside its client rectangle and paints it. The constructor works out the
 * list area, how many lines make a page and which scroll bars to build; lineAt and lineRect then
 * map between rows and line indices inside that area. The view holds a reference to the model and
 * reads top, selection and caret from it at each call, so it must not outlive the model. Painting
 * goes in this order: background, lines, focus rectangle, bars, the corner between the bars, then
 * the border.
 */
#include "platform/user/controls/list_box/list_box_view.h"

#include <algorithm>

namespace user::controls {

namespace {

constexpr gdi::Colour kHighlight = 0x000080;  // navy
constexpr int kBar = ScrollBar::kThickness;

// The focus rectangle: every other pixel of the line's outline.
void dottedFrame(gdi::Painter& painter, const gdi::Rect& r, gdi::Colour colour) {
    for (int x = r.left; x < r.right; x += 2) {
        painter.pixel(x, r.top, colour);
        painter.pixel(x, r.bottom - 1, colour);
    }
    for (int y = r.top; y < r.bottom; y += 2) {
        painter.pixel(r.left, y, colour);
        painter.pixel(r.right - 1, y, colour);
    }
}

// A list in a pop-up window of its own (a combo box's) has no frame around it
// and draws its border itself, as a bordered list box does.
bool hasBorder(LONG style) { return (style & (WS_BORDER | WS_POPUP)) != 0; }

}  // namespace

ListBoxView::ListBoxView(const gdi::Rect& client, const ListBoxModel& model,
                         const ListBoxLook& look)
    : client_(client), model_(model), look_(look) {
    // A bordered list gives 1 pixel on each side to the frame; a bar lies over the border's line
    // on its own edge, so with a bar the list stops kBar from that edge.
    const int border = hasBorder(look.style) ? 1 : 0;
    const bool wantVertical = (look.style & WS_VSCROLL) != 0;
    const bool wantHorizontal = (look.style & WS_HSCROLL) != 0;
    // LBS_DISABLENOSCROLL keeps the vertical bar even with nothing to scroll; the bar is then
    // shown but disabled.
    const bool keepVertical = wantVertical && (look.style & LBS_DISABLENOSCROLL);
    // Each bar takes room from the list, which may make the other one needed:
    // settle on the bars the list needs with them in place.
    bool showVertical = keepVertical, showHorizontal = false;
    bool needVertical = false;
    // The loop starts with only the kept bar, and a bar only shrinks the list, so each pass can
    // add a bar but never drop one; it ends within three passes. E.g. a 100-pixel-high bordered
    // list holds 6 lines, so 10 lines bring the vertical bar, whose 16 pixels of width may in turn
    // push the extent past the width.
    for (;;) {
        list_ = {client.left + border, client.top + border,
                 showVertical ? client.right - kBar : client.right - border,
                 showHorizontal ? client.bottom - kBar : client.bottom - border};
        // A partly shown line is not counted, and a list lower than one line still counts as one;
        // e.g. 98 pixels make 6.
        pageLines_ = std::max(1, list_.height() / kLineHeight);
        needVertical = wantVertical && model.count() > pageLines_;
        bool vertical = needVertical || keepVertical;
        bool horizontal = wantHorizontal && look.extent > list_.width();
        if (vertical == showVertical && horizontal == showHorizontal) break;
        showVertical = vertical;
        showHorizontal = horizontal;
    }
    // Where both bars meet, each one's end shares the other's outline.
    const int overlap = kBar - 1;
    // The vertical bar counts line indices with a page of pageLines_, so its highest position is
    // count - pageLines_, the same as the model's highestTop.
    if (showVertical)
        vertical_.emplace(gdi::Rect{client.right - kBar, client.top, client.right,
                                    showHorizontal ? client.bottom - overlap : client.bottom},
                          Orientation::Vertical,
                          ScrollRange{0, model.count() - 1, pageLines_, model.top()},
                          look.enabled && needVertical);
    // The horizontal bar counts pixels: with an extent of 300 and a list 200 wide it goes up to
    // 100, and viewOf clamps scrolledX through highestScrolledX to that.
    if (showHorizontal)
        horizontal_.emplace(gdi::Rect{client.left, client.bottom - kBar,
                                      showVertical ? client.right - overlap : client.right,
                                      client.bottom},
                            Orientation::Horizontal,
                            ScrollRange{0, look.extent - 1, list_.width(), look.scrolledX},
                            look.enabled);
}

int ListBoxView::highestScrolledX() const {
    return horizontal_ ? horizontal_->highest() : 0;
}

int ListBoxView::lineAt(int y) const {
    if (y < list_.top || y >= list_.bottom) return ListBoxModel::kNone;
    // Integer division gives each 16-pixel band one line: y 40 pixels below the list's top is top
    // + 2.
    int index = model_.top() + (y - list_.top) / kLineHeight;
    return model_.valid(index) ? index : ListBoxModel::kNone;
}

gdi::Rect ListBoxView::lineRect(int index) const {
    // Any index gives a rectangle, even one off screen; a line above the top gets a row above the
    // list.
    int top = list_.top + (index - model_.top()) * kLineHeight;
    return {list_.left, top, list_.right, top + kLineHeight};
}

void ListBoxView::paintLine(gdi::Painter& painter, int index) const {
    gdi::Rect row = lineRect(index);
    // A disabled list draws no highlight, and its selected line is greyed like the others.
    bool selected = index == model_.selection() && look_.enabled;
    if (selected) painter.fillRect(row, kHighlight);
    gdi::Colour ink = selected ? gdi::kWhite : look_.enabled ? gdi::kBlack : gdi::kDarkGrey;
    bool expand = (look_.style & LBS_USETABSTOPS) != 0;
    TabStops defaults;
    // With no tab stops in the look, a default TabStops applies, a stop every kDefaultInterval
    // dialog units.
    const TabStops& tabs = look_.tabs ? *look_.tabs : defaults;
    // Text starts shifted left by the horizontal scroll, and tabs are measured from that shifted
    // start, so tab columns scroll with the text.
    tabs.draw(painter, list_.left + kTextMargin - look_.scrolledX, row.top, model_.line(index), ink,
              expand);
}

void ListBoxView::paint(gdi::Painter& painter) const {
    painter.fillRect(client_, gdi::kWhite);
    gdi::Painter inList = painter.within(list_);
    for (int index = model_.top(); index < model_.count(); ++index) {
        // The loop stops at the first row starting below the list; a last line cut off by the
        // bottom is still painted.
        if (lineRect(index).top >= list_.bottom) break;
        paintLine(inList, index);
    }
    // The focus rectangle shows where the keyboard is, even in an empty list.
    if (look_.focused) {
        // In an empty list the frame goes around the top row, where a first line would be.
        int caret = model_.count() > 0 ? model_.caret() : model_.top();
        // On the navy highlight the dots are white so they still show.
        bool onHighlight = caret == model_.selection() && look_.enabled;
        dottedFrame(inList, lineRect(caret), onHighlight ? gdi::kWhite : gdi::kBlack);
    }
    for (Orientation o : {Orientation::Vertical, Orientation::Horizontal})
        if (const auto& b = bar(o))
            b->paint(painter, o == look_.pressedBar ? look_.pressedPart : ScrollPart::None);
    // With both bars present, the square between their ends is filled grey, starting just inside
    // the outlines the bars share.
    if (vertical_ && horizontal_)
        painter.fillRect({vertical_->rect().left + 1, horizontal_->rect().top + 1,
                          client_.right, client_.bottom},
                         gdi::kLightGrey);
    if (hasBorder(look_.style)) painter.frameRect(client_, gdi::kBlack);
}

}  // namespace user::controls

