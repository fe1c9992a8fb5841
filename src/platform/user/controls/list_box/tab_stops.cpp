/*
 * Turns tab stops given in dialog units into pixels and lays lines out by them. layOut splits a
 * line at each tab and hands each run, with its offset, to a callback that either measures it
 * (width) or draws it (draw), so both work out the same width. Stops repeat at interval_ when
 * stops_ is empty; otherwise they come from stops_.
 */
#include "platform/user/controls/list_box/tab_stops.h"

#include <algorithm>

#include "platform/gdi/text/font.h"

namespace user::controls {

namespace {

int pixelsOf(int dialogUnits) {
    // Integer division truncates; e.g. an average width of 8 makes 32 units into 64 pixels.
    return dialogUnits * gdi::Font::system().metrics().averageCharWidth / 4;
}

// Calls `segment(offset, text)` for each run of the line between tabs, `offset`
// being where the run starts; returns the line's whole width.
template <typename Segment>
int layOut(const TabStops& stops, std::string_view line, bool expand, Segment segment) {
    int x = 0;
    for (;;) {
        size_t tab = line.find('\t');
        std::string_view run = line.substr(0, tab);
        x += segment(x, run);
        if (tab == std::string_view::npos) return x;
        // With expand false a tab takes no room, and the runs on either side just join.
        if (expand) x = stops.next(x);
        line.remove_prefix(tab + 1);
    }
}

}  // namespace

TabStops::TabStops() : interval_(pixelsOf(kDefaultInterval)) {}

bool TabStops::set(std::span<const int> dialogUnits) {
    if (dialogUnits.empty()) {
        interval_ = pixelsOf(kDefaultInterval);
        stops_.clear();
        return true;
    }
    int previous = 0;
    for (int stop : dialogUnits) {
        // previous starts at 0, so the first stop must be above 0 as well as each stop above the
        // one before; the check runs before stops_ is cleared, so a refusal changes nothing.
        if (stop <= previous) return false;
        previous = stop;
    }
    stops_.clear();
    if (dialogUnits.size() == 1) {
        // Too fine an interval would never move the text on.
        interval_ = std::max(1, pixelsOf(dialogUnits[0]));
        return true;
    }
    for (int stop : dialogUnits) stops_.push_back(pixelsOf(stop));
    return true;
}

int TabStops::next(int x) const {
    if (stops_.empty()) return (x / interval_ + 1) * interval_;
    for (int stop : stops_)
        if (stop > x) return stop;
    // Past the last given stop, a tab moves on by one space's width.
    return x + gdi::textWidth(" ");
}

int TabStops::width(std::string_view line, bool expand) const {
    return layOut(*this, line, expand, [](int, std::string_view run) { return gdi::textWidth(run); });
}

int TabStops::draw(gdi::Painter& painter, int x, int y, std::string_view line, gdi::Colour colour,
                   bool expand) const {
    return layOut(*this, line, expand, [&](int offset, std::string_view run) {
        // An empty run, as between two tabs, draws nothing and adds no width.
        return run.empty() ? 0 : painter.text(x + offset, y, run, colour);
    });
}

}  // namespace user::controls
