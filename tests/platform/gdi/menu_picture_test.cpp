// Open pop-up menus as the screen shows them: a menu with every kind of line,
// its sub-menu open and an item highlighted from the keyboard, photographed
// with `screenshot FILE menu` and compared with a golden image.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/text/font.h"
#include "platform/gdi/png.h"
#include "platform/user/menus/menu_layout.h"
#include "support/golden.h"
#include "support/session.h"
#include "platform/test_program.h"

using gdi::Colour;
using gdi::Surface;
using testing_support::TemporaryDirectory;
using test_program::state;
using user::menus::Box;
using user::menus::Layout;

namespace {

constexpr Colour kNavy = 0x000080;
constexpr Colour kBlack = 0x000000;
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kGrey = 0x808080;
constexpr POINT kAt{20, 20};

// Item indexes in the top menu.
enum : size_t { kOpen, kSave, kSeparator, kTools, kPrint, kHelp, kMore, kAbout, kItems };

// Open, Save with its accelerator, a separator, Tools (Calculator, Clock,
// Notepad), Print grayed; a new column after a bar: Help, More (a sub-menu of
// its own), About.
HMENU buildMenu() {
    HMENU tools = CreatePopupMenu();
    AppendMenu(tools, MF_STRING, 201, "&Calculator");
    AppendMenu(tools, MF_STRING, 202, "C&lock");
    AppendMenu(tools, MF_STRING, 203, "&Notepad");
    HMENU more = CreatePopupMenu();
    AppendMenu(more, MF_STRING, 301, "&Less");
    HMENU menu = CreatePopupMenu();
    AppendMenu(menu, MF_STRING, 101, "&Open");
    AppendMenu(menu, MF_STRING, 102, "&Save\tCtrl+S");
    AppendMenu(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenu(menu, MF_POPUP, tools, "&Tools");
    AppendMenu(menu, MF_STRING | MF_GRAYED, 103, "&Print");
    AppendMenu(menu, MF_STRING | MF_MENUBARBREAK, 104, "&Help");
    AppendMenu(menu, MF_POPUP, more, "&More");
    AppendMenu(menu, MF_STRING, 105, "&About");
    return menu;
}

struct Photographed {
    std::optional<Surface> picture;
    Layout top;    // the top menu's item boxes, as laid out while it was open
    Layout tools;  // the sub-menu's
    testing_support::Journal journal;
};

// Opens the menu at kAt, works it with `script` and photographs the open menus.
Photographed photograph(const std::string& script) {
    TemporaryDirectory windows;
    TemporaryDirectory out;
    std::string file = out.file("menu.png");
    Photographed shot;
    auto outcome = test_program::run(
        "start\n" + script + "screenshot " + file + " menu\ndismiss\n", windows.path(),
        [&](HWND window) {
            HMENU menu = buildMenu();
            const auto* record = user::menus::find(menu);
            shot.top = user::menus::layOut(*record);
            shot.tools = user::menus::layOut(*user::menus::find(record->items[kTools].popup()));
            state().onMessage = [menu](HWND hwnd, UINT message, WPARAM,
                                       LPARAM) -> std::optional<LRESULT> {
                if (message != WM_USER) return std::nullopt;
                TrackPopupMenu(menu, 0, kAt.x, kAt.y, 0, hwnd, nullptr);
                DestroyMenu(menu);
                return 0;
            };
            PostMessage(window, WM_USER, 0, 0);
        });
    shot.journal = outcome.journal;
    shot.picture = gdi::readPng(file);
    return shot;
}

const char kCascade[] = "choose Tools\nkey VK_DOWN\nkey VK_DOWN\n";

TEST(MenuPicture, MatchesTheGoldenImage) {
    Photographed shot = photograph(kCascade);
    ASSERT_TRUE(shot.picture);
    testing_support::expectMatchesGolden(*shot.picture, "menu");
}

TEST(MenuPicture, IsTheRectangleOfEveryOpenPane) {
    Photographed shot = photograph(kCascade);
    ASSERT_TRUE(shot.picture);
    ASSERT_EQ(shot.top.items.size(), size_t{kItems});
    // The sub-menu opens on the right, its first item level with Tools.
    int subTop = shot.top.items[kTools].top - user::menus::kMenuFrame;
    int height = std::max(shot.top.height, subTop + shot.tools.height);
    EXPECT_EQ(shot.picture->width(), shot.top.width + shot.tools.width);
    EXPECT_EQ(shot.picture->height(), height);
    auto events = testing_support::select(shot.journal, {{"ev", std::string("screenshot")}});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].number("width"), shot.picture->width());
}

TEST(MenuPicture, WithNoMenuOpenWritesNothing) {
    TemporaryDirectory windows;
    TemporaryDirectory out;
    std::string file = out.file("none.png");
    auto outcome = test_program::run("start\nscreenshot " + file + " menu\n", windows.path());
    auto events = testing_support::select(outcome.journal, {{"ev", std::string("screenshot")}});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].number("width"), 0);
    EXPECT_EQ(events[0].number("height"), 0);
    EXPECT_FALSE(gdi::readPng(file));
}

int count(const Surface& picture, const Box& box, Colour colour) {
    int found = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) found += picture.at(x, y) == colour;
    return found;
}

TEST(MenuPicture, ShowsEachKindOfLineInItsColours) {
    Photographed shot = photograph(kCascade);
    ASSERT_TRUE(shot.picture);
    const Surface& picture = *shot.picture;
    ASSERT_EQ(shot.top.items.size(), size_t{kItems});
    const auto& items = shot.top.items;

    // The frame is black all round.
    EXPECT_EQ(picture.at(0, 0), kBlack);
    EXPECT_EQ(picture.at(shot.top.width - 1, shot.top.height - 1), kBlack);

    // Tools, whose sub-menu is open, stays highlighted: navy with white text.
    const Box& tools = items[kTools];
    EXPECT_EQ(picture.at(tools.left + 1, tools.top + 1), kNavy);
    EXPECT_GT(count(picture, tools, kWhite), 20);
    EXPECT_EQ(count(picture, tools, kBlack), 0);

    // In the sub-menu, two presses of the down key highlight Clock, not Calculator.
    const Box clock = shot.tools.items[1].movedBy(shot.top.width, tools.top - 1);
    const Box calculator = shot.tools.items[0].movedBy(shot.top.width, tools.top - 1);
    EXPECT_GT(count(picture, clock, kNavy), clock.width() * clock.height() / 2);
    EXPECT_EQ(count(picture, calculator, kNavy), 0);
    EXPECT_GT(count(picture, calculator, kBlack), 20);

    // Print is grayed: grey text, nothing black.
    EXPECT_GT(count(picture, items[kPrint], kGrey), 20);
    EXPECT_EQ(count(picture, items[kPrint], kBlack), 0);

    // The separator is one black line across its item.
    const Box& separator = items[kSeparator];
    int middle = separator.top + separator.height() / 2;
    for (int x = separator.left; x < separator.right; ++x)
        EXPECT_EQ(picture.at(x, middle), kBlack) << x;
    EXPECT_EQ(count(picture, separator, kBlack), separator.width());

    // The bar before the second column runs from the top to the bottom.
    int bar = items[kHelp].left - user::menus::kColumnBar;
    for (int y = 0; y < shot.top.height; ++y) EXPECT_EQ(picture.at(bar, y), kBlack) << y;

    // More, not highlighted, has a black arrow pointing right at its right edge:
    // rows one pixel longer each down to the middle, then shorter again.
    const Box& more = items[kMore];
    std::vector<int> rows;
    for (int y = more.top; y < more.bottom; ++y) {
        int black = 0;
        for (int x = more.right - user::menus::kTextRight; x < more.right; ++x)
            black += picture.at(x, y) == kBlack;
        if (black) rows.push_back(black);
    }
    EXPECT_EQ(rows, (std::vector<int>{1, 2, 3, 4, 3, 2, 1}));
    EXPECT_EQ(picture.at(more.right - 1, more.top + more.height() / 2), kWhite);

    // The accelerator text lines up at the right of its column.
    const Box& save = items[kSave];
    int rightmost = save.left;
    for (int y = save.top; y < save.bottom; ++y)
        for (int x = save.left; x < save.right; ++x)
            if (picture.at(x, y) == kBlack) rightmost = std::max(rightmost, x);
    EXPECT_GT(rightmost, save.right - user::menus::kTextRight - 4);
    EXPECT_LT(rightmost, save.right - user::menus::kTextRight);
}

// The layout measures text in the font the menu is drawn in.
TEST(MenuPicture, ItemsAreAsWideAsTheirTextInTheSystemFont) {
    Photographed shot = photograph(kCascade);
    ASSERT_EQ(shot.top.items.size(), size_t{kItems});
    int label = user::menus::textWidth("Calculator");
    EXPECT_EQ(shot.tools.items[0].width(),
              user::menus::kTextLeft + label + user::menus::kTextRight);
    EXPECT_EQ(shot.top.items[kOpen].height(), user::menus::itemHeight());
    EXPECT_GT(user::menus::itemHeight(), gdi::Font::system().metrics().height);
}

}  // namespace
