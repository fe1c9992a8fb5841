// A screen shown on two monitors side by side: pop-up menus and message boxes
// come up on one of them, never across the seam.
#include <gtest/gtest.h>

#include <string>

#include "platform/user/menus/menu_tracking.h"
#include "support/session.h"
#include "test_program.h"

using testing_support::TemporaryDirectory;
using test_program::state;

namespace {

// 1600 by 600, seen as two monitors of 800 by 600.
headless::SessionOptions twoMonitors() {
    // The rectangles are left, top, right, bottom, so the two monitors meet at x 800 and together
    // cover the 1600 by 600 screen.
    headless::SessionOptions machine;
    machine.screen = {1600, 600};
    machine.monitors = {{0, 0, 800, 600}, {800, 0, 1600, 600}};
    return machine;
}

// A menu long enough to need room: twelve items and a sub-menu of three.
HMENU buildMenu() {
    HMENU more = CreatePopupMenu();
    for (int i = 0; i < 3; ++i) AppendMenu(more, MF_STRING, 200 + i, "A sub-menu item");
    HMENU menu = CreatePopupMenu();
    for (int i = 0; i < 12; ++i) AppendMenu(menu, MF_STRING, 100 + i, "An item of the menu");
    AppendMenu(menu, MF_POPUP, more, "More");
    return menu;
}

// Where the menus stood once the program had opened one at `at` and the
// script had been played on it.
std::vector<gdi::Rect> menusOpenedAt(POINT at, const std::string& script,
                                     headless::SessionOptions machine) {
    // Holds the last non-empty snapshot of open menu boxes; it stays after the closing `dismiss`
    // because ticks with no open menu do not clear it.
    std::vector<gdi::Rect> boxes;
    TemporaryDirectory windows;
    // `dismiss` is appended so that the menu closes and the run can finish; `boxes` is captured by
    // reference, which holds because the handler runs only inside this call.
    test_program::run(
        "start\n" + script + "dismiss\n", windows.path(),
        [&](HWND window) {
            HMENU menu = buildMenu();
            // Timer ticks keep arriving while TrackPopupMenu is tracking, and each one replaces
            // `boxes` with the boxes of every open menu, top first and then sub-menus.
            state().onMessage = [&, menu, at](HWND hwnd, UINT message, WPARAM,
                                              LPARAM) -> std::optional<LRESULT> {
                if (message == WM_TIMER) {
                    auto open = user::menus::openMenus();
                    if (!open.empty()) boxes.clear();
                    for (const auto& menu : open) boxes.push_back(menu.box);
                    return 0;
                }
                if (message != WM_USER) return std::nullopt;
                // The timer is set before the menu opens, so the first ticks already see it open;
                // its 10 ms period gives many snapshots within the script's 200 ms wait.
                SetTimer(hwnd, 1, 10, nullptr);
                TrackPopupMenu(menu, 0, at.x, at.y, 0, hwnd, nullptr);
                return 0;
            };
            // The menu opens from the posted WM_USER, inside the program's own message handling,
            // not from the start callback.
            PostMessage(window, WM_USER, 0, 0);
        },
        std::move(machine));
    return boxes;
}

// The point a menu opens at, and the left and right edges of the monitor expected to hold the
// whole menu.
struct MenuCase {
    const char* name;
    POINT at;
    int monitorLeft, monitorRight;
};

class MenuOnTwoMonitors : public testing::TestWithParam<MenuCase> {};

TEST_P(MenuOnTwoMonitors, StaysOnTheMonitorItOpensOn) {
    const MenuCase& c = GetParam();
    auto boxes = menusOpenedAt(c.at, "wait 200\n", twoMonitors());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_GE(boxes[0].left, c.monitorLeft);
    EXPECT_LE(boxes[0].right, c.monitorRight);
    EXPECT_LE(boxes[0].bottom, 600);
    // The left edge lies within one menu width of the point, so the menu is moved only as far as
    // fitting requires, not to an arbitrary place.
    EXPECT_LE(std::abs(boxes[0].left - c.at.x), boxes[0].width()) << "it opens near the point";
}

// BelowTheScreen opens at y 900, below the 600-high screen, and is expected to be pulled up onto
// the left monitor with its bottom at 600 or less.
INSTANTIATE_TEST_SUITE_P(Cases, MenuOnTwoMonitors,
                         testing::Values(MenuCase{"JustLeftOfTheSeam", {790, 100}, 0, 800},
                                         MenuCase{"JustRightOfTheSeam", {805, 100}, 800, 1600},
                                         MenuCase{"BottomRightCorner", {1595, 595}, 800, 1600},
                                         MenuCase{"BelowTheScreen", {300, 900}, 0, 800}),
                         [](const auto& info) { return std::string(info.param.name); });

// With no monitors listed the whole screen is one area, so a menu at x 790 stays at 790 and runs
// past 800.
TEST(MonitorsTest, OneMonitorLetsTheSameMenuCrossWhereTheSeamWouldBe) {
    headless::SessionOptions oneWide;
    oneWide.screen = {1600, 600};
    auto boxes = menusOpenedAt({790, 100}, "wait 200\n", oneWide);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].left, 790);
    EXPECT_GT(boxes[0].right, 800);
}

// A rectangle covering both monitors, listed first, is ignored; otherwise the menu at 790 could
// cross 800 as it does in the one-monitor test.
TEST(MonitorsTest, AWholeScreenListedBesideItsMonitorsDoesNotCount) {
    headless::SessionOptions listed = twoMonitors();
    listed.monitors.insert(listed.monitors.begin(), {0, 0, 1600, 600});
    auto boxes = menusOpenedAt({790, 100}, "wait 200\n", listed);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_LE(boxes[0].right, 800);
}

// `choose More` opens the sub-menu beside a top menu that already sits against the seam. Its right
// edge may overlap the top menu's left edge by one pixel at most, and it must not leave the screen
// at 0.
TEST(MonitorsTest, ASubMenuWithNoRoomOnItsMonitorOpensOnTheLeft) {
    auto boxes = menusOpenedAt({790, 100}, "choose More\nwait 200\n", twoMonitors());
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_LE(boxes[0].right, 800);
    EXPECT_LE(boxes[1].right, boxes[0].left + 1) << "the sub-menu went to the left";
    EXPECT_GE(boxes[1].left, 0);
}

// Where the message box stood while it was open, the cursor at `cursor`.
RECT messageBoxWith(POINT cursor) {
    // Zero-initialised, so an empty RECT means no other active window was ever seen; the test
    // asserts on that.
    RECT shown{};
    TemporaryDirectory windows;
    // `type x` delivers the WM_CHAR that opens the box, the wait gives timer ticks time to measure
    // it, and Return closes it.
    test_program::run(
        "start\ncursor " + std::to_string(cursor.x) + " " + std::to_string(cursor.y) +
            "\ntype x\nwait 200\nkey VK_RETURN\n",
        windows.path(),
        [&](HWND window) {
            state().onMessage = [&](HWND hwnd, UINT message, WPARAM,
                                    LPARAM) -> std::optional<LRESULT> {
                // MessageBox does not return until the box closes, yet ticks still reach this
                // handler; the active window other than the program's own is taken to be the box.
                if (message == WM_TIMER) {
                    HWND active = GetActiveWindow();
                    if (active && active != hwnd) GetWindowRect(active, &shown);
                    return 0;
                }
                if (message != WM_CHAR) return std::nullopt;
                SetTimer(hwnd, 1, 10, nullptr);
                MessageBox(0, "A message for whoever looks.", "Tivor", MB_OK);
                // Killed only after MessageBox returns, so no further ticks overwrite `shown` once
                // the box is gone.
                KillTimer(hwnd, 1);
                return 0;
            };
            (void)window;
        },
        twoMonitors());
    return shown;
}

TEST(MonitorsTest, AMessageBoxComesUpInTheMiddleOfTheMonitorUnderTheCursor) {
    // One cursor on each monitor: the box's centre must fall within 8 pixels of x 1200 or x 400,
    // and the box must stay inside that monitor.
    for (POINT cursor : {POINT{1200, 300}, POINT{100, 500}}) {
        SCOPED_TRACE(cursor.x);
        RECT box = messageBoxWith(cursor);
        int monitorLeft = cursor.x < 800 ? 0 : 800;
        ASSERT_GT(box.right, box.left) << "no message box was seen";
        EXPECT_GE(box.left, monitorLeft);
        EXPECT_LE(box.right, monitorLeft + 800);
        EXPECT_NEAR((box.left + box.right) / 2, monitorLeft + 400, 8);
    }
}

}  // namespace
