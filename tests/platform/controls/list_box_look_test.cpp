// What a list box shows: white lines in a black border, the selection in navy
// with white text, the focus rectangle, grey when disabled, a part line at the
// bottom, and text after a tab at its tab stop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list_box_fixture.h"
#include "platform/gdi/text/font.h"
#include "platform/gdi/painter.h"

using namespace list_box_fixture;

namespace {

constexpr gdi::Colour kNavy = 0x000080;
// The lines of a bordered list with a vertical bar: x 1 to 103.
constexpr int kLinesRight = 104;

std::string clickRow(int row) { return "click LBUTTON " + onRow(row) + "\n"; }

// Every pixel of `area` is one of `colours`.
bool onlyColours(const gdi::Surface& picture, const gdi::Rect& area,
                 std::initializer_list<gdi::Colour> colours) {
    int counted = 0;
    for (gdi::Colour colour : colours) counted += countOf(picture, colour, area);
    return counted == area.width() * area.height();
}

TEST(ListBoxLook, WhiteLinesInABlackBorderAndTheSelectionInNavy) {
    Ending ending = runList(kStandard, kFruit, clickRow(1));
    const gdi::Surface& picture = ending.picture;
    ASSERT_EQ(picture.width(), kWidth);
    ASSERT_EQ(picture.height(), kHeight);
    // The border all round, shared on the right by the scroll bar's outline.
    EXPECT_EQ(countOf(picture, gdi::kBlack, {0, 0, kWidth, 1}), kWidth);
    EXPECT_EQ(countOf(picture, gdi::kBlack, {0, kHeight - 1, kWidth, kHeight}), kWidth);
    EXPECT_EQ(countOf(picture, gdi::kBlack, {0, 0, 1, kHeight}), kHeight);
    EXPECT_EQ(countOf(picture, gdi::kBlack, {kWidth - 1, 0, kWidth, kHeight}), kHeight);
    // The other lines: black text on white.
    for (int row : {0, 2, 3, 4}) {
        EXPECT_TRUE(onlyColours(picture, band(row, kLinesRight), {gdi::kWhite, gdi::kBlack})) << row;
        EXPECT_GT(countOf(picture, gdi::kBlack, band(row, kLinesRight)), 20) << row;
    }
    // The selected line: white text on navy across the whole width.
    gdi::Rect selected = band(1, kLinesRight);
    EXPECT_TRUE(onlyColours(picture, selected, {kNavy, gdi::kWhite}));
    EXPECT_GT(countOf(picture, kNavy, selected), selected.width() * selected.height() / 2);
    EXPECT_EQ(picture.at(kLinesRight - 2, selected.top + 8), kNavy);
    // Focused, it has a dotted rectangle round it.
    EXPECT_EQ(picture.at(1, selected.top), gdi::kWhite);
    EXPECT_EQ(picture.at(2, selected.top), kNavy);
    EXPECT_EQ(picture.at(3, selected.top), gdi::kWhite);
    EXPECT_EQ(picture.at(1, selected.top + 2), gdi::kWhite);
    EXPECT_EQ(picture.at(1, selected.top + 1), kNavy);
}

TEST(ListBoxLook, WithoutTheFocusTheSelectionHasNoDottedRectangle) {
    Ending ending = runList(kStandard, kFruit, clickRow(1) + "task PROGMAN.EXE\n");
    gdi::Rect selected = band(1, kLinesRight);
    EXPECT_EQ(ending.picture.at(1, selected.top), kNavy);
    EXPECT_EQ(ending.picture.at(3, selected.top), kNavy);
    EXPECT_EQ(ending.picture.at(1, selected.top + 2), kNavy);
}

TEST(ListBoxLook, TheFocusRectangleShowsInAListWithNothingSelected) {
    Ending ending = runList(kStandard, kFruit, "", [](HWND list) { SetFocus(list); });
    gdi::Rect first = band(0, kLinesRight);
    EXPECT_EQ(ending.picture.at(1, first.top), gdi::kBlack);
    EXPECT_EQ(ending.picture.at(2, first.top), gdi::kWhite);
    // Its right side, dotted: every other pixel, and the corner where the bottom meets it.
    int dots = countOf(ending.picture, gdi::kBlack,
                       {kLinesRight - 1, first.top, kLinesRight, first.bottom});
    EXPECT_GE(dots, kLineHeight / 2);
    EXPECT_LE(dots, kLineHeight / 2 + 1);
    EXPECT_EQ(countOf(ending.picture, kNavy, {0, 0, kWidth, kHeight}), 0);
}

TEST(ListBoxLook, DisabledItsTextIsGreyAndNothingIsHighlighted) {
    Ending ending = runList(kStandard, kFruit, "", [](HWND list) {
        SendMessage(list, LB_SETCURSEL, 1, 0);
        EnableWindow(list, FALSE);
    });
    gdi::Rect lines{1, 1, kLinesRight, kHeight - 1};
    EXPECT_EQ(countOf(ending.picture, kNavy, lines), 0);
    EXPECT_EQ(countOf(ending.picture, gdi::kBlack, lines), 0);
    EXPECT_GT(countOf(ending.picture, gdi::kDarkGrey, band(1, kLinesRight)), 20);
    EXPECT_TRUE(onlyColours(ending.picture, lines, {gdi::kWhite, gdi::kDarkGrey}));
    // Its scroll bar's arrows are grey as well.
    EXPECT_EQ(countOf(ending.picture, gdi::kBlack, {107, 3, 116, 12}), 0);
}

TEST(ListBoxLook, APartLineShowsAtTheBottomButAPageIsWholeLines) {
    // 88 pixels inside the border: five lines and half of a sixth.
    Ending ending = runList(kStandard, kFruit, "", {}, {kWidth, 90});
    EXPECT_GT(countOf(ending.picture, gdi::kBlack, {1, 81, kLinesRight, 89}), 5);
    Ending atTheEnd = runList(kStandard, kFruit, clickRow(0) + "key END\n", {}, {kWidth, 90});
    EXPECT_EQ(atTheEnd.top, 7);
    // The last line is shown whole, above the part of the bottom left empty.
    EXPECT_GT(countOf(atTheEnd.picture, kNavy, band(4, kLinesRight)), 100);
    EXPECT_TRUE(onlyColours(atTheEnd.picture, {1, 81, kLinesRight, 89}, {gdi::kWhite}));
}

// ------------------------------------------------------------ tab stops

// Dialog units to pixels: a quarter of the average character width each.
int units(int dialogUnits) {
    return dialogUnits * gdi::Font::system().metrics().averageCharWidth / 4;
}

struct TabCase {
    const char* name;
    LONG style;
    std::vector<INT> stops;  // set with LB_SETTABSTOPS when `set`
    bool set;
    const char* line;
    int stop;         // where the text after the last tab starts, from the text's start
    int compareFrom;  // what lies before this was drawn by text before a tab
};

void PrintTo(const TabCase& c, std::ostream* out) { *out << c.name; }

class ListBoxTabs : public testing::TestWithParam<TabCase> {};

// Line 0 is "B" alone; line 1 must show the same "B", moved to its tab stop.
TEST_P(ListBoxTabs, TextAfterATabStartsAtTheTabStop) {
    const TabCase& c = GetParam();
    Ending ending = runList(WS_BORDER | c.style, {"B", c.line}, "", [&c](HWND list) {
        if (c.set)
            SendMessage(list, LB_SETTABSTOPS, static_cast<WPARAM>(c.stops.size()),
                        c.stops.empty() ? 0 : FarPointer(c.stops.data()));
    });
    const gdi::Surface& picture = ending.picture;
    constexpr int kText = 3;  // the border and the margin
    ASSERT_LT(kText + c.stop + 12, kWidth - 1);
    for (int dy = 0; dy < kLineHeight; ++dy)
        for (int x = c.compareFrom; x < kWidth - 1 - kText; ++x) {
            gdi::Colour expected =
                x >= c.stop ? picture.at(kText + x - c.stop, 1 + dy) : gdi::kWhite;
            ASSERT_EQ(picture.at(kText + x, 17 + dy), expected) << "x " << x << ", row " << dy;
        }
    EXPECT_GT(countOf(picture, gdi::kBlack, band(1, kWidth - 1)), 10);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ListBoxTabs,
    testing::Values(
        TabCase{"DefaultStopsAreEightAverageCharacters", LBS_USETABSTOPS, {}, false, "\tB",
                units(32), 0},
        TabCase{"NoStopsGivenMeansTheDefault", LBS_USETABSTOPS, {}, true, "\tB", units(32), 0},
        TabCase{"OneStopSetsTheInterval", LBS_USETABSTOPS, {20}, true, "\t\tB", 2 * units(20), 0},
        TabCase{"SeveralStopsOneByOne", LBS_USETABSTOPS, {10, 40}, true, "\t\tB", units(40), 0},
        TabCase{"TheFirstOfSeveralStops", LBS_USETABSTOPS, {10, 40}, true, "\tB", units(10), 0},
        TabCase{"TextBeforeATab", LBS_USETABSTOPS, {40}, true, "AAAA\tB", units(40), units(40)},
        TabCase{"PastTheLastStopATabIsASpace", LBS_USETABSTOPS, {4, 8}, true, "\t\t\tB",
                units(8) + gdi::textWidth(" "), 0},
        TabCase{"WithoutTheStyleATabShowsNothing", 0, {}, false, "\tB", 0, 0},
        TabCase{"WithoutTheStyleStopsChangeNothing", 0, {20}, true, "\t\tB", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
