// Two monitors side by side (RandR monitors on one X screen): the menu opened
// from an icon near the seam stays on the icon's monitor, and what the hot key
// brings up over the other monitor, menu and dialog, comes up on that one.
#include "x11/on_display.h"

namespace {

using testing_support::OnDisplay;

// The screen is two of these monitors side by side: 1280 by 480 pixels.
constexpr int kMonitorWidth = 640;

class TwoMonitors : public OnDisplay {
protected:
    // With a window manager, on one screen twice a monitor's width.
    TwoMonitors() : OnDisplay(true, 2 * kMonitorWidth, kScreenHeight) {}

    void SetUp() override {
        OnDisplay::SetUp();
        // If the base SetUp skipped the test or failed, there is no usable display to divide.
        if (IsSkipped() || HasFatalFailure()) return;
        // The one X screen is split into two RandR monitors, each 640 pixels wide.
        ASSERT_TRUE(display().showOnMonitorsSideBySide(2, kMonitorWidth, kScreenHeight))
            << "the X server takes no RandR monitors";
    }

    static std::string settings(int iconX, int iconY) {
        return "[icon]\nstayput=1\nx=" + std::to_string(iconX) + "\ny=" + std::to_string(iconY) +
               "\n[menu]\nTimerCycle=100\nrightButton=1\nhotKey=116\nctrl=1\n"
               "[Process]\nMaxIndex=3\nNextID=3\n[Titles]\nTitle1=1,A line long enough to reach over\n"
               "Title2=2,&About Tivor\nTitle3=3,The clock\n"
               "[Actions]\nExecute1=xclock\nExecute2=@About\nExecute3=xclock\n";
    }
};

TEST_F(TwoMonitors, TheMenuOfAnIconNearTheSeamStaysOnTheIconsMonitor) {
    // The icon stands at x = 600, 40 pixels left of the seam.
    auto tivor = startTivor(settings(kMonitorWidth - 40, 200));
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon) << errorsOf(1);
    ASSERT_LT(icon->rect.left, kMonitorWidth) << "the icon is on the left monitor";
    ASSERT_TRUE(openDesktopMenu(*icon)) << errorsOf(1);
    auto menu = display().waitForWindow(kMenu);
    ASSERT_TRUE(menu);
    EXPECT_LE(menu->rect.right, kMonitorWidth) << "the menu crosses onto the right monitor";
    // Together with the check above, the menu's right edge must lie between 580 and 640.
    EXPECT_GT(menu->rect.right, kMonitorWidth - 60) << "the menu stays near the icon";
}

TEST_F(TwoMonitors, WhatTheHotKeyBringsUpOverTheOtherMonitorComesUpThere) {
    auto tivor = startTivor(settings(100, 200));
    ASSERT_TRUE(display().waitForWindow(kIcon)) << errorsOf(1);
    // The pointer goes to x = 940, on the right monitor.
    display().xdotool({"mousemove", std::to_string(kMonitorWidth + 300), "200"});
    display().xdotool({"keydown", "ctrl"});
    // Ctrl is held over several 100 ms polls before F5 is tapped; the hot key in the settings
    // needs ctrl.
    pause(700);
    display().xdotool({"key", "F5"});
    auto menu = display().waitForWindow(kMenu);
    display().xdotool({"keyup", "ctrl"});
    ASSERT_TRUE(menu) << errorsOf(1);
    EXPECT_GE(menu->rect.left, kMonitorWidth);
    ASSERT_TRUE(display().waitUntilKeyboardHeld());
    display().xdotool({"key", "a"});
    auto about = display().waitForWindow("About Tivor");
    ASSERT_TRUE(about) << errorsOf(1);
    EXPECT_GE(about->rect.left, kMonitorWidth) << "the dialog came up on the left monitor";
    // The dialog must lie wholly on the right monitor.
    EXPECT_LE(about->rect.right, 2 * kMonitorWidth);
    display().xdotool({"key", "Return"});
    EXPECT_TRUE(display().waitUntilGone("About Tivor"));
}

}  // namespace
