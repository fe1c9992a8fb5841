// What a combo box shows on the screen: its list dropped below the field, or
// above it where the screen has no room below; a drop-down list's chosen line,
// highlighted while it has the focus.
#include <gtest/gtest.h>

#include <string>

#include "combo_box_fixture.h"

using namespace combo_box_fixture;

namespace {

constexpr gdi::Colour kNavy = 0x000080;

// How many pixels of the screen's row `y` from `left` to `right` are `colour`.
int inRow(const gdi::Surface& screen, int y, int left, int right, gdi::Colour colour) {
    return control_session::count(screen, colour, {left, y, right, y + 1});
}

struct PlaceCase {
    const char* name;
    int y;        // the combo box in the window's client area
    int listTop;  // where the list's top is on the screen
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class ComboBoxDropped : public testing::TestWithParam<PlaceCase> {};

TEST_P(ComboBoxDropped, TheListShowsBesideTheField) {
    const PlaceCase& c = GetParam();
    Combo combo{.y = c.y, .selected = 2};
    gdi::Rect field = fieldOnScreen(combo);
    Ending ending = run(combo, click(onButton(combo)));
    ASSERT_TRUE(ending.listShown);
    // One field high, the rest of the height the combo box was made with for its list.
    EXPECT_EQ(ending.field.bottom - ending.field.top, kFieldHeight);
    EXPECT_EQ(ending.list.left, field.left);
    EXPECT_EQ(ending.list.right, field.right);
    EXPECT_EQ(ending.list.top, c.listTop);
    EXPECT_EQ(ending.list.bottom - ending.list.top, kListHeight);

    const gdi::Surface& screen = ending.screen;
    int top = c.listTop, bottom = c.listTop + kListHeight;
    // A black border all round the white lines.
    EXPECT_EQ(inRow(screen, top, field.left, field.right, gdi::kBlack), kWidth);
    EXPECT_EQ(inRow(screen, bottom - 1, field.left, field.right, gdi::kBlack), kWidth);
    EXPECT_EQ(
        control_session::count(screen, gdi::kBlack, {field.left, top, field.left + 1, bottom}),
        kListHeight);
    // Each line's text in black; the chosen one white on navy.
    for (int row = 0; row < static_cast<int>(kFruit.size()); ++row) {
        gdi::Rect line{field.left + 1, top + 1 + row * kLineHeight, field.right - 1,
                       top + 1 + (row + 1) * kLineHeight};
        SCOPED_TRACE(row);
        if (row == 2) {
            EXPECT_GT(control_session::count(screen, kNavy, line),
                      line.width() * line.height() / 2);
            EXPECT_GT(control_session::count(screen, gdi::kWhite, line), 20);
        } else {
            EXPECT_GT(control_session::count(screen, gdi::kBlack, line), 20);
            EXPECT_EQ(control_session::count(screen, kNavy, line), 0);
        }
    }
    // Below the last line, white to the border.
    gdi::Rect empty{field.left + 1, top + 1 + 5 * kLineHeight, field.right - 1, bottom - 1};
    EXPECT_EQ(control_session::count(screen, gdi::kWhite, empty), empty.width() * empty.height());
    // On the field's other side the window shows, red as it paints itself.
    bool below = top == field.bottom;
    int otherSide = below ? field.top - 3 : field.bottom + 3;
    EXPECT_EQ(inRow(screen, otherSide, field.left, field.right, control_session::kRed), kWidth);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ComboBoxDropped,
    testing::Values(PlaceCase{"BelowTheField", 20, kClientOnScreen.y + 20 + kFieldHeight},
                    // The field ends 387 pixels down a 480-pixel screen: no room for 130 more.
                    PlaceCase{"AboveTheFieldNearTheBottomOfTheScreen", 240,
                              kClientOnScreen.y + 240 - kListHeight}),
    [](const auto& info) { return std::string(info.param.name); });

// The text of a drop-down list's field, inside its border and left of the button.
gdi::Rect textArea(const Combo& combo = {}) {
    gdi::Rect field = fieldOnScreen(combo);
    return {field.left + 2, field.top + 2, field.right - kButtonWidth - 2, field.bottom - 2};
}

TEST(ComboBoxLook, ADropDownListShowsItsLineHighlightedWhileItHasTheFocus) {
    for (bool focused : {true, false}) {
        SCOPED_TRACE(focused);
        Combo combo{.style = kDropDownList, .selected = 2, .focused = focused};
        Ending ending = run(combo, "");
        gdi::Rect area = textArea(combo);
        int navy = control_session::count(ending.screen, kNavy, area);
        if (focused) {
            EXPECT_GT(navy, area.width() * area.height() / 2);
            EXPECT_GT(control_session::count(ending.screen, gdi::kWhite, area), 20);
        } else {
            EXPECT_EQ(navy, 0);
            EXPECT_GT(control_session::count(ending.screen, gdi::kBlack, area), 20);
        }
    }
}

TEST(ComboBoxLook, ADropDownListsLineDeletedLeavesItsFieldEmpty) {
    Combo combo{.style = kDropDownList, .selected = 2};
    combo.later = [](HWND box) { SendMessage(box, CB_DELETESTRING, 2, 0); };
    Ending ending = run(combo, "");
    gdi::Rect area = textArea(combo);
    EXPECT_EQ(ending.text, "");
    EXPECT_EQ(ending.selection, CB_ERR);
    EXPECT_EQ(control_session::count(ending.screen, gdi::kWhite, area),
              area.width() * area.height());
}

}  // namespace
