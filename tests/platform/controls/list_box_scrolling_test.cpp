// Scrolling a list box with its scroll bars: the vertical bar over the lines,
// the horizontal bar over the extent a program gave, both worked with the mouse
// and seen in what the list shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "list_box_fixture.h"
#include "platform/gdi/text/font.h"
#include "platform/gdi/painter.h"

using namespace list_box_fixture;

namespace {

const std::string kPause = "wait 600\n";  // so that two clicks are not a double click

std::string clickAt(int x, int y) { return "click LBUTTON " + at(x, y) + "\n"; }
std::string drag(int fromX, int fromY, int toX, int toY) {
    return "cursor " + at(fromX, fromY) + "\ndown LBUTTON\ncursor " + at(toX, toY) +
           "\nup LBUTTON\n";
}
std::string hold(int x, int y, int ms) {
    return "cursor " + at(x, y) + "\ndown LBUTTON\nwait " + std::to_string(ms) + "\nup LBUTTON\n";
}

// ------------------------------------------------------------ the vertical bar

// Twelve lines, five to a page, so the top line goes from 0 to 7.  The bar runs
// down the right edge (x 104 to 119): arrows over y 0-15 and 66-81, and the
// thumb travelling 36 pixels from y 15.
constexpr int kBarX = 112;
constexpr int kUpArrow = 8, kDownArrow = 74;
constexpr int kThumbAtTop = 23;  // the thumb's middle while the top line is 0

struct VerticalCase {
    const char* name;
    std::string script;
    LRESULT top;
    int startTop = 0;
};

void PrintTo(const VerticalCase& c, std::ostream* out) { *out << c.name; }

class VerticalScrollBar : public testing::TestWithParam<VerticalCase> {};

TEST_P(VerticalScrollBar, ScrollsTheLinesWithoutSelectingOrTakingTheFocus) {
    const VerticalCase& c = GetParam();
    Ending ending = runList(kStandard, kFruit, c.script, [&c](HWND list) {
        if (c.startTop) SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(c.startTop), 0);
    });
    EXPECT_EQ(ending.top, c.top);
    EXPECT_EQ(ending.selection, LB_ERR);
    EXPECT_FALSE(ending.focused);
    EXPECT_TRUE(ending.codes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, VerticalScrollBar,
    testing::Values(
        VerticalCase{"DownArrowScrollsALine", clickAt(kBarX, kDownArrow), 1},
        VerticalCase{"UpArrowScrollsBackALine", clickAt(kBarX, kUpArrow), 3, 4},
        VerticalCase{"UpArrowAtTheTopStays", clickAt(kBarX, kUpArrow), 0},
        VerticalCase{"DoubleClickOnAnArrowIsTwoPresses",
                     "dblclick LBUTTON " + at(kBarX, kDownArrow) + "\n", 2},
        VerticalCase{"TrackBelowTheThumbPagesDown", clickAt(kBarX, 50), 5},
        VerticalCase{"PagingStopsAtTheLastPage", clickAt(kBarX, 60) + kPause + clickAt(kBarX, 60),
                     7},
        VerticalCase{"TrackAboveTheThumbPagesUp", clickAt(kBarX, 30), 2, 7},
        VerticalCase{"ThumbDraggedToTheEnd", drag(kBarX, kThumbAtTop, kBarX, kThumbAtTop + 36), 7},
        VerticalCase{"ThumbDraggedHalfway", drag(kBarX, kThumbAtTop, kBarX, kThumbAtTop + 18), 4},
        VerticalCase{"ThumbDraggedPastTheEnd", drag(kBarX, kThumbAtTop, kBarX, 300), 7},
        VerticalCase{"ThumbDraggedBackToTheTop", drag(kBarX, 59, kBarX, -40), 0, 7},
        VerticalCase{"HeldArrowRepeats", hold(kBarX, kDownArrow, 650), 4},
        VerticalCase{"ReleasedArrowStops", clickAt(kBarX, kDownArrow) + "wait 1000\n", 1},
        VerticalCase{"HeldTrackStopsWhenTheThumbReachesTheCursor", hold(kBarX, 40, 2000), 5},
        VerticalCase{"HeldArrowLeftBehindStops",
                     "cursor " + at(kBarX, kDownArrow) + "\ndown LBUTTON\ncursor " + at(40, 40) +
                         "\nwait 1000\nup LBUTTON\n",
                     1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VerticalScrollBar, TheThumbShowsWhereTheLinesAre) {
    // The thumb is a raised square: its white top edge marks where it is.
    struct Case {
        int top;
        int thumbTop;
    };
    for (Case c : {Case{0, 15}, Case{4, 15 + 21}, Case{7, 15 + 36}}) {
        Ending ending = runList(kStandard, kFruit, "", [&c](HWND list) {
            SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(c.top), 0);
        });
        for (int y = 16; y < 66; ++y)
            EXPECT_EQ(ending.picture.at(106, y) == gdi::kWhite, y == c.thumbTop + 1)
                << "top " << c.top << ", y " << y;
    }
}

// ------------------------------------------------------------ whether a bar shows

struct BarCase {
    const char* name;
    LONG style;
    int lines;
    WPARAM extent;
    bool vertical;       // a vertical bar is drawn
    bool verticalWorks;  // with black arrows (else grey)
    bool horizontal;
};

void PrintTo(const BarCase& c, std::ostream* out) { *out << c.name; }

class ScrollBarShown : public testing::TestWithParam<BarCase> {};

TEST_P(ScrollBarShown, WhenTheLinesDoNotFit) {
    const BarCase& c = GetParam();
    std::vector<std::string> lines(kFruit.begin(), kFruit.begin() + c.lines);
    Ending ending = runList(c.style, lines, "", [&c](HWND list) {
        if (c.extent) SendMessage(list, LB_SETHORIZONTALEXTENT, c.extent, 0);
    });
    const gdi::Surface& picture = ending.picture;
    // The middle of each bar's track, and inside each bar's first arrow.
    EXPECT_EQ(picture.at(kBarX, 40) == gdi::kLightGrey, c.vertical);
    EXPECT_EQ(picture.at(60, 74) == gdi::kLightGrey, c.horizontal);
    if (c.vertical) {
        EXPECT_EQ(countOf(picture, gdi::kBlack, {107, 3, 116, 12}) > 0, c.verticalWorks);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScrollBarShown,
    testing::Values(
        BarCase{"LinesThatFitNeedNoBar", kStandard, 5, 0, false, false, false},
        BarCase{"OneLineTooManyShowsIt", kStandard, 6, 0, true, true, false},
        BarCase{"KeptButDisabledWhenAskedTo", kStandard | LBS_DISABLENOSCROLL, 3, 0, true, false,
                false},
        BarCase{"KeptAndWorkingWhenNeeded", kStandard | LBS_DISABLENOSCROLL, 12, 0, true, true,
                false},
        BarCase{"NoneWithoutTheStyle", WS_BORDER, 12, 0, false, false, false},
        BarCase{"AnExtentThatFitsNeedsNoBar", WS_BORDER | WS_HSCROLL, 1, 110, false, false, false},
        BarCase{"AWiderExtentShowsIt", WS_BORDER | WS_HSCROLL, 1, 119, false, false, true},
        BarCase{"NoHorizontalBarWithoutTheStyle", WS_BORDER, 1, 400, false, false, false},
        BarCase{"BothBars", kStandard | WS_HSCROLL, 12, 400, true, true, true},
        // The horizontal bar takes a line's room, so that four lines need the vertical one.
        BarCase{"TheHorizontalBarCanBringTheVertical", kStandard | WS_HSCROLL, 5, 400, true, true,
                true}),
    [](const auto& info) { return std::string(info.param.name); });

// ------------------------------------------------------------ the horizontal extent

// One line wider than the list; the extent is that line and its margin, so that
// scrolled fully right the line's end meets the list's right edge.  The list's
// lines are 118 pixels wide (inside the border); the horizontal bar runs along
// the bottom (y 66 to 81) with arrows over x 0-15 and 104-119 and the thumb
// travelling 74 pixels from x 15.
const std::string kWideLine = "Scroll me to the right, please, friend: END";
constexpr int kHBarY = 74;
constexpr int kListWidth = 118;
constexpr LONG kWide = WS_BORDER | WS_HSCROLL | LBS_NOTIFY;

int wideExtent() { return 2 + gdi::textWidth(kWideLine); }

// The line as a list wide enough to show all of it draws it, unscrolled.
const gdi::Surface& wholeLine() {
    static const gdi::Surface picture = runList(WS_BORDER, {kWideLine}, "", {}, {282, 40}).picture;
    return picture;
}

struct HorizontalCase {
    const char* name;
    std::string script;
    int characters;  // how far it scrolled: average characters and pixels
    int pixels;
    bool fullyRight = false;
};

void PrintTo(const HorizontalCase& c, std::ostream* out) { *out << c.name; }

class HorizontalExtent : public testing::TestWithParam<HorizontalCase> {};

TEST_P(HorizontalExtent, ScrollsTheLineLeftByWhatTheBarSays) {
    const HorizontalCase& c = GetParam();
    ASSERT_LT(wideExtent(), 280) << "the whole line must fit the wide list";
    ASSERT_GT(wideExtent(), 2 * kListWidth + 30) << "a page must leave the thumb clear of x 100";
    Ending ending = runList(kWide, {kWideLine}, c.script, [](HWND list) {
        SendMessage(list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(wideExtent()), 0);
    });
    int scrolled = c.fullyRight ? wideExtent() - kListWidth
                                : c.characters * gdi::Font::system().metrics().averageCharWidth +
                                      c.pixels;
    const gdi::Surface& whole = wholeLine();
    ASSERT_EQ(ending.picture.width(), kWidth);
    ASSERT_EQ(whole.width(), 282);
    ASSERT_GT(countOf(ending.picture, gdi::kBlack, band(0, 1 + kListWidth)), 20);
    for (int y = 1; y < 17; ++y)
        for (int x = 1; x < 1 + kListWidth; ++x)
            ASSERT_EQ(ending.picture.at(x, y), whole.at(x + scrolled, y)) << x << "," << y;
    if (c.fullyRight) {
        // The end of the extent shows: the line's last letter ends at the list's edge.
        int lastInk = 0;
        for (int y = 1; y < 17; ++y)
            for (int x = 1; x < 1 + kListWidth; ++x)
                if (ending.picture.at(x, y) == gdi::kBlack) lastInk = std::max(lastInk, x);
        EXPECT_GT(lastInk, kListWidth - gdi::textWidth("D"));
    }
    EXPECT_EQ(ending.selection, LB_ERR);
}

INSTANTIATE_TEST_SUITE_P(
    Table, HorizontalExtent,
    testing::Values(
        HorizontalCase{"Unscrolled", "", 0, 0},
        HorizontalCase{"RightArrowMovesACharacter", clickAt(112, kHBarY), 1, 0},
        HorizontalCase{"LeftArrowMovesBack",
                       clickAt(112, kHBarY) + kPause + clickAt(112, kHBarY) + kPause +
                           clickAt(8, kHBarY),
                       1, 0},
        HorizontalCase{"LeftArrowAtTheStartStays", clickAt(8, kHBarY), 0, 0},
        HorizontalCase{"TrackPagesByTheListsWidth", clickAt(100, kHBarY), 0, kListWidth},
        HorizontalCase{"PagingRightStopsAtTheEnd",
                       clickAt(100, kHBarY) + kPause + clickAt(100, kHBarY), 0, 0, true},
        HorizontalCase{"ThumbDraggedToTheEnd", drag(23, kHBarY, 23 + 74, kHBarY), 0, 0, true},
        HorizontalCase{"HeldRightArrowReachesTheEnd", hold(112, kHBarY, 5000), 0, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
