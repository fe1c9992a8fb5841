// A minimized window handled by default processing: its icon dragged with the
// mouse, clicked for its system menu, and moved with the menu's Move command.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/window_picture.h"
#include "platform/user/menus/menu_layout.h"
#include "platform/user/windows/windows.h"
#include "support/session.h"
#include "test_program.h"

using testing_support::select;
using testing_support::TemporaryDirectory;
using test_program::state;

namespace {

// What one session with a minimized test window recorded.
struct IconSession {
    // Holds the session's journal and exit, as run returns them.
    test_program::Outcome outcome;
    HWND window = 0;
    // Positions from WM_MOVE, as the window's new top-left corner.
    std::vector<POINT> moves;  // WM_MOVE after the set-up
    // The wParam of each WM_SYSCOMMAND the window received.
    std::vector<UINT> systemCommands;
    bool doubleClicked = false;
    // Read in WM_DESTROY, so it is where the last move left the window.
    RECT finalRect{};  // where the window was when it was destroyed
    // The system menu's laid-out height, taken at set-up so the menu's placement can be predicted.
    int systemMenuHeight = 0;
};

// The test program's window, minimized with its icon at `icon`, then the script.
IconSession iconAt(POINT icon, const std::string& script) {
    // The handler below captures this by reference. It stays in use until run returns, because the
    // script runs inside run.
    IconSession result;
    TemporaryDirectory windows;
    // The script always starts the program first. The callback runs once its window exists.
    result.outcome = test_program::run("start\n" + script, windows.path(), [&](HWND window) {
        result.window = window;
        ShowWindow(window, SW_SHOWMINIMIZED);
        SetWindowPos(window, 0, icon.x, icon.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        // Measured before any click, from the same menu the icon's click will open.
        result.systemMenuHeight =
            user::menus::layOut(*user::menus::find(GetSystemMenu(window, FALSE))).height;
        // Returning nullopt leaves a message to the program's usual handling. A value answers the
        // message instead.
        state().onMessage = [&](HWND hwnd, UINT message, WPARAM wParam,
                                LPARAM lParam) -> std::optional<LRESULT> {
            // Only this window's messages are recorded.
            if (hwnd != result.window) return std::nullopt;
            // The two halves of lParam are read as unsigned words, giving positions from 0 to
            // 65535.
            auto word = [](WORD w) { return static_cast<INT>(w); };
            if (message == WM_MOVE)
                result.moves.push_back({word(LOWORD(static_cast<DWORD>(lParam))),
                                        word(HIWORD(static_cast<DWORD>(lParam)))});
            if (message == WM_SYSCOMMAND) result.systemCommands.push_back(wParam);
            if (message == WM_NCLBUTTONDBLCLK) result.doubleClicked = true;
            // Refusing WM_QUERYOPEN keeps a double click or Restore from opening the window, so
            // the icon stays put.
            if (message == WM_QUERYOPEN) return FALSE;  // an icon that stays one
            if (message == WM_DESTROY) GetWindowRect(hwnd, &result.finalRect);
            return std::nullopt;
        };
    });
    return result;
}

// Counts the menus the journal shows were opened during the session.
size_t menusOpened(const IconSession& session) {
    return select(session.outcome.journal, {{"ev", "menu"}}).size();
}

// One mouse or keyboard sequence on an icon at 300,300, and what it should lead to.
struct PressCase {
    const char* name;
    std::string script;
    // A drag pressed at 310,310 and released at 410,360 moves the icon by 100,50, to 400,350.
    std::optional<POINT> movedTo;  // the one WM_MOVE expected, if any
    // Whether exactly one menu opened.
    bool menu;
    // The window's top-left corner when it was destroyed.
    POINT finallyAt;
};

void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

class PressOnIcon : public testing::TestWithParam<PressCase> {};

}  // namespace

// The icon always sits at 300,300, so each case's points are relative to that.
TEST_P(PressOnIcon, DragsOrOpensTheSystemMenu) {
    const PressCase& c = GetParam();
    IconSession session = iconAt({300, 300}, c.script);
    // A drag moves the window once, on release. A click or a cancelled move never moves it.
    ASSERT_EQ(session.moves.size(), c.movedTo ? 1u : 0u);
    if (c.movedTo) {
        EXPECT_EQ(session.moves[0].x, c.movedTo->x);
        EXPECT_EQ(session.moves[0].y, c.movedTo->y);
    }
    EXPECT_EQ(menusOpened(session), c.menu ? 1u : 0u);
    EXPECT_EQ(session.finalRect.left, c.finallyAt.x);
    EXPECT_EQ(session.finalRect.top, c.finallyAt.y);
}

// A wobble of 3,4 pixels stays a click and opens the menu. Escape during a drag puts the icon back
// even after further cursor moves. With Move, the icon keeps the cursor's 10,10 offset from the
// click: a cursor at 200,250 leaves it at 190,240 on a click or Return. Escape cancels the move.
INSTANTIATE_TEST_SUITE_P(
    Cases, PressOnIcon,
    testing::Values(
        PressCase{"DragMovesIt",
                  "cursor 310 310\ndown LBUTTON\ncursor 330 312\ncursor 410 360\nup LBUTTON\n",
                  POINT{400, 350}, false, {400, 350}},
        PressCase{"SmallWobbleIsAClick",
                  "cursor 310 310\ndown LBUTTON\ncursor 313 314\nup LBUTTON\ndismiss\n",
                  std::nullopt, true, {300, 300}},
        PressCase{"ClickOpensTheMenu", "click LBUTTON 310 310\ndismiss\n", std::nullopt, true,
                  {300, 300}},
        PressCase{"EscapePutsItBack",
                  "cursor 310 310\ndown LBUTTON\ncursor 400 400\nkey VK_ESCAPE\ncursor 420 420\n"
                  "up LBUTTON\n",
                  std::nullopt, false, {300, 300}},
        PressCase{"MoveCommandFollowsTheCursorToAClick",
                  "click LBUTTON 310 310\nchoose Move\ncursor 200 250\nclick LBUTTON\n",
                  POINT{190, 240}, true, {190, 240}},
        PressCase{"MoveCommandPutDownWithReturn",
                  "click LBUTTON 310 310\nchoose Move\ncursor 200 250\nkey VK_RETURN\n",
                  POINT{190, 240}, true, {190, 240}},
        PressCase{"MoveCommandCancelledWithEscape",
                  "click LBUTTON 310 310\nchoose Move\ncursor 200 250\nkey VK_ESCAPE\n",
                  std::nullopt, true, {300, 300}}),
    [](const testing::TestParamInfo<PressCase>& info) { return info.param.name; });

// The menu opens at the icon's x. It sits above the icon when there are at least its height in
// pixels above. Otherwise it opens 32 pixels below the icon's top.
TEST(IconPress, TheSystemMenuOpensAboveTheIconOrBelowWhenThereIsNoRoom) {
    // At y 300 there is room above; at 10 there is not.
    for (INT iconY : {300, 10}) {
        IconSession session = iconAt({300, iconY}, "click LBUTTON 310 " +
                                                       std::to_string(iconY + 10) + "\ndismiss\n");
        auto menus = select(session.outcome.journal, {{"ev", "menu"}});
        ASSERT_EQ(menus.size(), 1u) << iconY;
        int expectedY = iconY >= session.systemMenuHeight ? iconY - session.systemMenuHeight
                                                         : iconY + 32;
        // The menu's owner is the icon's window.
        EXPECT_TRUE(menus[0].matches({{"owner", session.window}, {"x", 300}, {"y", expectedY}}))
            << iconY;
        auto items = menus[0].menuItems();
        ASSERT_FALSE(items.empty());
        // An icon's system menu begins with Restore.
        EXPECT_EQ(items[0].text, "&Restore");
    }
}

// Close from the icon's menu takes the normal close path: SC_CLOSE, then the program's quit code
// 7.
TEST(IconPress, ChoosingCloseInTheSystemMenuClosesTheWindow) {
    IconSession session = iconAt({300, 300}, "click LBUTTON 310 310\nchoose Close\n");
    EXPECT_EQ(menusOpened(session), 1u);
    EXPECT_EQ(session.systemCommands, std::vector<UINT>{SC_CLOSE});
    auto exits = select(session.outcome.journal, {{"ev", "exit"}});
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].number("code"), 7);
}

// A double click goes to the window as WM_NCLBUTTONDBLCLK, and no menu opens.
TEST(IconPress, ADoubleClickReachesTheWindowInsteadOfTheMenu) {
    IconSession session = iconAt({300, 300}, "dblclick LBUTTON 310 310\n");
    EXPECT_TRUE(session.doubleClicked);
    EXPECT_EQ(menusOpened(session), 0u);
}

// A second, normal window is shown after the icon, so it is the active one before the click.
TEST(IconPress, AClickActivatesTheIcon) {
    std::vector<std::pair<HWND, WPARAM>> activations;
    HWND icon = 0, other = 0;
    TemporaryDirectory windows;
    test_program::run("start\nclick LBUTTON 310 310\ndismiss\n", windows.path(), [&](HWND window) {
        icon = window;
        ShowWindow(window, SW_SHOWMINIMIZED);
        SetWindowPos(window, 0, 300, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        // Created from the same class and instance as the test window, so its messages reach the
        // same handler.
        other = CreateWindow("TestWindow", "Other", WS_OVERLAPPEDWINDOW, 0, 0, 50, 50, 0, 0,
                             user::find(window)->instance, nullptr);
        ShowWindow(other, SW_SHOWNORMAL);
        state().onMessage = [&](HWND hwnd, UINT message, WPARAM wParam,
                                LPARAM) -> std::optional<LRESULT> {
            // Records both windows' activations. wParam 0 means deactivation.
            if (message == WM_ACTIVATE) activations.push_back({hwnd, wParam});
            return std::nullopt;
        };
    });
    // The first two: the click; the rest come from closing at the end.
    ASSERT_GE(activations.size(), 2u);
    // The click first takes activation away from the other window, then gives it to the icon.
    EXPECT_EQ(activations[0], (std::pair<HWND, WPARAM>{other, 0}));
    EXPECT_EQ(activations[1].first, icon);
    EXPECT_NE(activations[1].second, 0);
}

// Where the platform first puts an icon, the icon and its title lie wholly on
// the screen, however many lines or pixels the title takes.
struct FirstPlaceCase {
    // A screen size and a window title. Long titles wrap onto two lines under the icon.
    const char* name;
    host::ScreenSize screen;
    const char* title;
};

void PrintTo(const FirstPlaceCase& c, std::ostream* os) { *os << c.name; }

class IconFirstPlace : public testing::TestWithParam<FirstPlaceCase> {};

TEST_P(IconFirstPlace, ShowsTheIconAndItsTitleWhole) {
    const FirstPlaceCase& c = GetParam();
    TemporaryDirectory windows;
    headless::SessionOptions machine;
    // Only the screen size differs from the usual session.
    machine.screen = c.screen;
    POINT at{};
    test_program::run("start\n", windows.path(), [&](HWND window) {
        SetWindowText(window, c.title);
        ShowWindow(window, SW_SHOWMINIMIZED);
        // Read straight after minimizing, so this is the platform's first choice of place.
        at = user::find(window)->iconPosition;
    }, machine);
    // The title's rectangle is computed for that place with the same title text.
    gdi::Rect title = gdi::iconTitleRect(c.title, at.x, at.y);
    EXPECT_GE(title.left, 0);
    EXPECT_GE(at.x, 0);
    // Right and bottom edges may reach the screen's edge but not pass it.
    EXPECT_LE(title.right, c.screen.width);
    EXPECT_LE(title.bottom, c.screen.height);
    // Still along the bottom of the screen, as Windows put its icons.
    EXPECT_GT(at.y, c.screen.height - 80);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IconFirstPlace,
    testing::Values(FirstPlaceCase{"OneLine", {640, 480}, "Clock"},
                    FirstPlaceCase{"TwoLinesOnALaptopScreen", {1280, 800}, "Tivor Desktop Menu"},
                    FirstPlaceCase{"TwoLinesOn640x480", {640, 480}, "Tivor Desktop Menu"},
                    FirstPlaceCase{"AWideSecondLine", {1280, 800}, "Tivor Desktop Menu of Everything Installed"}),
    [](const testing::TestParamInfo<FirstPlaceCase>& info) { return info.param.name; });
