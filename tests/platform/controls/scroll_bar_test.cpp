// The scroll bar controls draw: which part a point hits, where the thumb stands
// and what a dragged thumb means, and how it looks.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/gdi/painter.h"
#include "platform/user/controls/scroll_bar.h"

using gdi::Rect;
using gdi::Surface;
using user::controls::Orientation;
using user::controls::ScrollBar;
using user::controls::ScrollPart;
using user::controls::ScrollRange;

namespace {

// A bar 100 pixels long: arrows over its first and last 16 pixels, the square
// thumb travelling from pixel 15 to 69 (sharing the arrows' inner lines).
constexpr int kLength = 100;

// Builds a bar 16 pixels thick and kLength long at the origin, lying along the given orientation.
// It is enabled unless told otherwise.
ScrollBar barOf(Orientation orientation, ScrollRange range, bool enabled = true) {
    Rect rect = orientation == Orientation::Vertical ? Rect{0, 0, 16, kLength}
                                                     : Rect{0, 0, kLength, 16};
    return ScrollBar(rect, orientation, range, enabled);
}

// A point `along` pixels down (or across) the bar, in the middle of its thickness.
std::pair<int, int> pointAlong(Orientation orientation, int along) {
    // The middle of the 16-pixel thickness is 8, so the other coordinate always lands inside the
    // bar.
    return orientation == Orientation::Vertical ? std::pair{8, along} : std::pair{along, 8};
}

// Turns a part into its name so that a failing EXPECT_EQ prints readable names. "?" covers a value
// outside the enum.
std::string nameOf(ScrollPart part) {
    switch (part) {
        case ScrollPart::None: return "None";
        case ScrollPart::LineUp: return "LineUp";
        case ScrollPart::LineDown: return "LineDown";
        case ScrollPart::PageUp: return "PageUp";
        case ScrollPart::PageDown: return "PageDown";
        case ScrollPart::Thumb: return "Thumb";
    }
    return "?";
}

struct HitCase {
    const char* name;
    // With the range {0, 9, 3, …}, highest() gives 9 − 3 + 1 = 7, hence positions 0 to 7.
    int position;  // of 0..7: ten lines, three to a page
    int along;
    ScrollPart part;
};

class ScrollBarHits : public testing::TestWithParam<std::tuple<Orientation, HitCase>> {};

TEST_P(ScrollBarHits, EachPartAnswersWhereItIsDrawn) {
    auto [orientation, c] = GetParam();
    // ScrollRange is given as {lowest, max, page, position}.
    ScrollBar bar = barOf(orientation, {0, 9, 3, c.position});
    auto [x, y] = pointAlong(orientation, c.along);
    EXPECT_EQ(nameOf(bar.hitTest(x, y)), nameOf(c.part));
}

// Pixel 15 is shared by the first arrow and a thumb at 0, and the arrow wins, so the thumb answers
// from 16 to 30. The track runs to 83, and the last arrow covers 84 to 99. Positions 4 and 7 move
// the thumb down, leaving track before it that answers PageUp. Pixels 100 and -1 lie off the bar.
INSTANTIATE_TEST_SUITE_P(
    Parts, ScrollBarHits,
    testing::Combine(
        testing::Values(Orientation::Vertical, Orientation::Horizontal),
        testing::Values(HitCase{"first arrow", 0, 0, ScrollPart::LineUp},
                        HitCase{"first arrow's end", 0, 15, ScrollPart::LineUp},
                        HitCase{"thumb at the start", 0, 16, ScrollPart::Thumb},
                        HitCase{"thumb's end", 0, 30, ScrollPart::Thumb},
                        HitCase{"track after the thumb", 0, 31, ScrollPart::PageDown},
                        HitCase{"track near the end", 0, 83, ScrollPart::PageDown},
                        HitCase{"last arrow", 0, 84, ScrollPart::LineDown},
                        HitCase{"last arrow's end", 0, 99, ScrollPart::LineDown},
                        HitCase{"track before a thumb at the end", 7, 40, ScrollPart::PageUp},
                        HitCase{"thumb at the end", 7, 75, ScrollPart::Thumb},
                        HitCase{"track before a middle thumb", 4, 30, ScrollPart::PageUp},
                        HitCase{"track after a middle thumb", 4, 70, ScrollPart::PageDown},
                        HitCase{"past the bar", 0, 100, ScrollPart::None},
                        HitCase{"before the bar", 0, -1, ScrollPart::None})),
    [](const auto& info) {
        // gtest parameter names may hold only letters, digits and underscores, so each other
        // character of the case name, such as a space or an apostrophe, becomes '_'.
        std::string name = std::get<0>(info.param) == Orientation::Vertical ? "Vertical_" : "Horizontal_";
        for (const char* c = std::get<1>(info.param).name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// The bar covers x from 0 to 15, so 16 and -1 are just outside its thickness and miss even where
// the length matches.
TEST(ScrollBar, BesideTheBarNothingIsHit) {
    ScrollBar vertical = barOf(Orientation::Vertical, {0, 9, 3, 0});
    EXPECT_EQ(vertical.hitTest(16, 50), ScrollPart::None);
    EXPECT_EQ(vertical.hitTest(-1, 50), ScrollPart::None);
    ScrollBar horizontal = barOf(Orientation::Horizontal, {0, 9, 3, 0});
    EXPECT_EQ(horizontal.hitTest(50, 16), ScrollPart::None);
}

// A bar cannot scroll when it is disabled, when one page covers the whole range (5 lines, page 5),
// or when max is below the lowest value. Then there is no thumb, and every pixel answers None, the
// arrows too: pixels 5 and 90 lie on them.
TEST(ScrollBar, ABarThatCannotScrollAnswersNoPressAndHasNoThumb) {
    struct Case {
        const char* name;
        ScrollRange range;
        bool enabled;
    };
    const Case cases[] = {
        {"disabled", {0, 9, 3, 2}, false},
        {"everything fits one page", {0, 4, 5, 0}, true},
        {"an empty range", {0, -1, 5, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScrollBar bar = barOf(Orientation::Vertical, c.range, c.enabled);
        EXPECT_FALSE(bar.canScroll());
        EXPECT_TRUE(bar.thumbRect().empty());
        for (int along : {5, 30, 50, 90}) EXPECT_EQ(bar.hitTest(8, along), ScrollPart::None);
    }
}

// highest is max − page + 1, held at the lowest value. For example 9 − 3 + 1 = 7, 399 − 118 + 1 =
// 282, and 9 − 2 + 1 = 8. A page of 20 would go below 0, so it gives 0. A page of 0 must give max
// itself, 9, not 10.
TEST(ScrollBar, TheHighestPositionLeavesAWholePageInsideTheRange) {
    struct Case {
        ScrollRange range;
        int highest;
    };
    const Case cases[] = {
        {{0, 9, 3, 0}, 7},     // lines 7, 8, 9 on the last page
        {{0, 399, 118, 0}, 282},  // pixels: the last 118 end at pixel 399
        {{0, 9, 0, 0}, 9},     // no page: every unit
        {{0, 9, 20, 0}, 0},    // a page bigger than the range
        {{5, 9, 2, 0}, 8},
    };
    for (const Case& c : cases) {
        ScrollBar bar = barOf(Orientation::Horizontal, c.range);
        EXPECT_EQ(bar.highest(), c.highest) << c.range.max << "/" << c.range.page;
    }
}

// A position past the highest, 12, reads back as the highest, 7. One below the lowest, −4, reads
// back as 0.
TEST(ScrollBar, APositionOutsideTheRangeIsHeldAtItsEnds) {
    EXPECT_EQ(barOf(Orientation::Vertical, {0, 9, 3, 12}).position(), 7);
    EXPECT_EQ(barOf(Orientation::Vertical, {0, 9, 3, -4}).position(), 0);
}

// The thumb is always 16 by 16, and its start always moves strictly further with each position.
// thumbStart agrees with the rectangle's top or left. At position 0 the thumb begins on pixel 15,
// and at 7 it ends at 85, beside the last arrow.
TEST(ScrollBar, TheThumbTravelsFromArrowToArrowAndMovesWithThePosition) {
    for (Orientation orientation : {Orientation::Vertical, Orientation::Horizontal}) {
        int previous = -1;
        for (int position = 0; position <= 7; ++position) {
            ScrollBar bar = barOf(orientation, {0, 9, 3, position});
            Rect thumb = bar.thumbRect();
            int start = orientation == Orientation::Vertical ? thumb.top : thumb.left;
            EXPECT_EQ(start, bar.thumbStart());
            EXPECT_EQ(thumb.width(), 16);
            EXPECT_EQ(thumb.height(), 16);
            EXPECT_GT(start, previous);
            previous = start;
            if (position == 0) {
                EXPECT_EQ(start, 15);
            }
            if (position == 7) {
                EXPECT_EQ(start + 16, 85);
            }
        }
    }
}

// The three ranges give 8, 32 and 21 positions (the last has page 0, so 10 to 30), each over 54
// pixels of travel.
TEST(ScrollBar, ADraggedThumbStandsForThePositionWhoseThumbIsThere) {
    // Every position's own thumb place maps back to it, with more pixels than positions.
    for (ScrollRange range : {ScrollRange{0, 9, 3, 0}, ScrollRange{0, 40, 10, 0},
                              ScrollRange{10, 30, 0, 10}}) {
        ScrollBar still = barOf(Orientation::Vertical, range);
        for (int position = still.lowest(); position <= still.highest(); ++position) {
            // range is a copy made for each loop pass, so changing its position only builds the
            // comparison bar. still keeps its own position throughout.
            range.position = position;
            ScrollBar bar = barOf(Orientation::Vertical, range);
            EXPECT_EQ(still.positionForThumbAt(bar.thumbStart()), position);
        }
    }
}

// The answers are the nearest position, not the one below. 22 is 7 pixels into the travel, 7 × 7 /
// 54 ≈ 0.9, giving 1. 42 is 27 pixels in, exactly 3.5, giving 4. 67 gives about 6.7, so 7. Points
// before 15 or after 69 are held at 0 and 7.
TEST(ScrollBar, DraggingPastTheEndsOfTheTravelGivesTheEnds) {
    struct Case {
        int thumbAt;
        int position;
    };
    // 54 pixels of travel from pixel 15 for positions 0 to 7.
    const Case cases[] = {{-200, 0}, {0, 0}, {15, 0}, {22, 1}, {42, 4}, {67, 7}, {69, 7}, {500, 7}};
    // The bar's own position, 3, does not affect the mapping. Only the range and the travel do.
    ScrollBar bar = barOf(Orientation::Horizontal, {0, 9, 3, 3});
    for (const Case& c : cases) EXPECT_EQ(bar.positionForThumbAt(c.thumbAt), c.position) << c.thumbAt;
}

// The range gives highest 9999 − 10 + 1 = 9990, so 9991 positions share 54 pixels. The two ends
// must still map exactly to 0 and 9990, while the middle pixel only has to land within 100 of half
// of 9990.
TEST(ScrollBar, ManyPositionsShareAPixelAndTheEndsAreStillReached) {
    ScrollBar bar = barOf(Orientation::Vertical, {0, 9999, 10, 0});
    EXPECT_EQ(bar.positionForThumbAt(15), 0);
    EXPECT_EQ(bar.positionForThumbAt(15 + 54), 9990);
    int middle = bar.positionForThumbAt(15 + 27);
    EXPECT_NEAR(middle, 4995, 100);
}

// ------------------------------------------------------------ the look

int countOf(const Surface& surface, gdi::Colour colour, Rect area) {
    // Counts the pixels of exactly this colour in the area, with right and bottom excluded.
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) n += surface.at(x, y) == colour;
    return n;
}

Surface painted(const ScrollBar& bar, ScrollPart pressed = ScrollPart::None) {
    // The surface starts bright green, so any pixel the bar leaves unpainted is still that colour
    // afterwards.
    Surface surface(kLength, kLength, 0x00FF00);
    gdi::Painter painter(surface);
    bar.paint(painter, pressed);
    return surface;
}

// The vertical bar fills columns 0 to 15, and the other 84 columns stay green. Below a thumb at 0
// (15 to 30), the rows of track from 32 to 82 hold 14 × 51 grey pixels inside the outline. The
// boxes tested begin at 0, 15 and 84: the first arrow, the thumb and the last arrow.
TEST(ScrollBarLook, GreyTrackInABlackOutlineWithRaisedArrowsAndThumb) {
    ScrollBar bar = barOf(Orientation::Vertical, {0, 9, 3, 0});
    Surface surface = painted(bar);
    EXPECT_EQ(countOf(surface, 0x00FF00, {0, 0, 16, kLength}), 0);  // all of the bar is painted
    EXPECT_EQ(countOf(surface, 0x00FF00, {16, 0, kLength, kLength}), 84 * kLength);  // nothing else
    // The outline.
    for (int y = 0; y < kLength; ++y) {
        EXPECT_EQ(surface.at(0, y), gdi::kBlack) << y;
        EXPECT_EQ(surface.at(15, y), gdi::kBlack) << y;
    }
    // The track below the thumb is plain grey.
    EXPECT_EQ(countOf(surface, gdi::kLightGrey, {1, 32, 15, 83}), 14 * 51);
    // Raised: white at the top left inside each box, dark grey at the bottom right.
    for (int top : {0, 15, 84}) {
        EXPECT_EQ(surface.at(1, top + 1), gdi::kWhite) << top;
        EXPECT_EQ(surface.at(14, top + 14), gdi::kDarkGrey) << top;
        EXPECT_EQ(surface.at(13, top + 13), gdi::kDarkGrey) << top;
    }
}

// The black rows (or columns) of an arrow's triangle, from the bar's start on.
std::vector<int> triangleWidths(const Surface& surface, Orientation orientation, Rect button,
                                gdi::Colour ink) {
    // Walks slice by slice along the button, staying 3 pixels in from each end and edge and 4 from
    // the right or bottom shadow. It counts the ink in each slice and keeps only the slices that
    // have some, so the result lists the triangle's widths from the bar's start onward.
    std::vector<int> widths;
    bool vertical = orientation == Orientation::Vertical;
    int from = vertical ? button.top : button.left, to = vertical ? button.bottom : button.right;
    // Inside the button's edges and shadows.
    for (int along = from + 3; along < to - 3; ++along) {
        Rect slice = vertical ? Rect{button.left + 3, along, button.right - 4, along + 1}
                              : Rect{along, button.top + 3, along + 1, button.bottom - 4};
        if (int n = countOf(surface, ink, slice)) widths.push_back(n);
    }
    return widths;
}

TEST(ScrollBarLook, ArrowsPointTheWayTheyScroll) {
    for (Orientation orientation : {Orientation::Vertical, Orientation::Horizontal}) {
        SCOPED_TRACE(orientation == Orientation::Vertical ? "vertical" : "horizontal");
        ScrollBar bar = barOf(orientation, {0, 9, 3, 3});
        Surface surface = painted(bar);
        bool vertical = orientation == Orientation::Vertical;
        Rect first{0, 0, 16, 16};
        Rect last = vertical ? Rect{0, 84, 16, 100} : Rect{84, 0, 100, 16};
        // Widths that grow away from the bar's start show a triangle pointing toward the start.
        // The last arrow's shrinking widths point toward the end.
        EXPECT_EQ(triangleWidths(surface, orientation, first, gdi::kBlack),
                  (std::vector<int>{1, 3, 5, 7}));
        EXPECT_EQ(triangleWidths(surface, orientation, last, gdi::kBlack),
                  (std::vector<int>{7, 5, 3, 1}));
    }
}

// Disabled, the arrows' triangles are drawn in dark grey with no black. The 68 rows between the
// arrows, 16 to 83, are all light grey because no thumb is drawn.
TEST(ScrollBarLook, ADisabledBarHasGreyArrowsAndNoThumb) {
    ScrollBar bar = barOf(Orientation::Vertical, {0, 9, 3, 0}, false);
    Surface surface = painted(bar);
    EXPECT_EQ(triangleWidths(surface, Orientation::Vertical, {0, 0, 16, 16}, gdi::kBlack),
              std::vector<int>{});
    EXPECT_EQ(triangleWidths(surface, Orientation::Vertical, {0, 0, 16, 16}, gdi::kDarkGrey),
              (std::vector<int>{1, 3, 5, 7}));
    // Between the arrows there is only grey track.
    EXPECT_EQ(countOf(surface, gdi::kLightGrey, {1, 16, 15, 84}), 14 * 68);
}

// Pressed, the first arrow swaps its edges: dark grey at the top left and light grey at the bottom
// right. Its black pixels over 2 to 13 match the raised picture shifted one pixel right and down.
// The last arrow at 84 keeps its white light edge.
TEST(ScrollBarLook, AHeldArrowIsPushedIn) {
    ScrollBar bar = barOf(Orientation::Vertical, {0, 9, 3, 3});
    Surface up = painted(bar, ScrollPart::LineUp);
    EXPECT_EQ(up.at(1, 1), gdi::kDarkGrey);  // shadow where the light edge was
    EXPECT_EQ(up.at(14, 14), gdi::kLightGrey);
    // Its triangle moves down and right by a pixel; the other arrow stays raised.
    Surface raised = painted(bar);
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 14; ++x)
            EXPECT_EQ(up.at(x + 1, y + 1) == gdi::kBlack, raised.at(x, y) == gdi::kBlack) << x << "," << y;
    EXPECT_EQ(up.at(1, 85), gdi::kWhite);
}

}  // namespace
