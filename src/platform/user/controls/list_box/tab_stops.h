// Where tab characters take the text of a line (list boxes with
// LBS_USETABSTOPS).  Stops are set in dialog units, a horizontal unit being a
// quarter of the System font's average character width, and kept in pixels
// from the start of the line.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "platform/gdi/painter.h"

namespace user::controls {

class TabStops {
public:
    // Every 32 dialog units: eight average characters.
    static constexpr int kDefaultInterval = 32;

    TabStops();

    // No stops: the default interval.  One: stops at every multiple of it.
    // More: the stops themselves, which must rise; past the last, a tab moves
    // the text on by the width of a space.  False (and nothing changes) for
    // stops that do not rise or are not above 0.
    bool set(std::span<const int> dialogUnits);

    // The first stop after `x` pixels from the start of the line.
    int next(int x) const;

    // The width of a line with its tabs expanded; `expand` false leaves tabs out.
    int width(std::string_view line, bool expand) const;
    // Draws a line with its start at x, y, tabs expanded (or left out); returns its width.
    int draw(gdi::Painter& painter, int x, int y, std::string_view line, gdi::Colour colour,
             bool expand) const;

private:
    int interval_;            // pixels, when the stops repeat
    std::vector<int> stops_;  // pixels, when they are given one by one
};

}  // namespace user::controls
