// The hot key on a real display, pressed as people press it: Ctrl, then F5 a
// moment later, both let go within a quarter of a second.  The menu comes
// every time, whatever the timer's period, and the program with the focus
// never sees the key.
#include <algorithm>
#include <string>

#include "x11/on_display.h"

namespace {

using testing_support::OnDisplay;

constexpr unsigned kControlMask = 1u << 2;  // X's ControlMask

// Ticks far apart, so that only the grabbed key can open the menu in time.
const std::string kSettings =
    "[menu]\nTimerCycle=650\nhotKey=116\nctrl=1\n"
    "[Process]\nMaxIndex=1\n[Titles]\nTitle1=1,&Mark\n[Actions]\nExecute1=touch marked\n";

class HotKeyOnDisplay : public OnDisplay {
protected:
    // Ctrl down, F5 down 80 ms later, F5 and Ctrl up by 250 ms; true when the
    // menu came within a second of the press.
    bool pressAtTypingSpeed() {
        display().xdotool({"keydown", "ctrl"});
        pause(80);
        display().xdotool({"keydown", "F5"});
        pause(40);
        display().xdotool({"keyup", "F5"});
        display().xdotool({"keyup", "ctrl"});
        return display().waitForWindow(kMenu, 1000).has_value();
    }
};

}  // namespace

TEST_F(HotKeyOnDisplay, AtTypingSpeedTheMenuComesEveryTimeAndTheFocusedProgramSeesNoF5) {
    auto tivor = startTivor(kSettings);
    ASSERT_TRUE(display().waitForWindow(kIcon)) << errorsOf(1);
    display().openOtherWindow("Key logger", {300, 150, 600, 350});
    auto other = display().waitForWindow("Key logger");
    ASSERT_TRUE(other);
    display().xdotool({"mousemove", "400", "250"});

    int opened = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
        display().xdotool({"windowactivate", "--sync", std::to_string(other->id)});
        ASSERT_TRUE(display().waitForFocus(other->id));
        if (pressAtTypingSpeed()) ++opened;
        display().xdotool({"key", "Escape"});
        ASSERT_TRUE(display().waitUntilGone(kMenu)) << "attempt " << attempt;
    }
    EXPECT_EQ(opened, 10);
    auto seen = display().keysSeenIn("Key logger");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "F5"), 0) << "the focused program saw F5";
    EXPECT_GT(std::count(seen.begin(), seen.end(), "Control_L"), 0) << "it did see Ctrl, which is no hot key";
    EXPECT_EQ(errorsOf(1), "");
}

TEST_F(HotKeyOnDisplay, HeldByAnotherProgramItIsSaidAndTheTimerStillFindsIt) {
    ASSERT_TRUE(display().holdHotKey("F5", kControlMask));
    auto tivor = startTivor(kSettings);
    ASSERT_TRUE(display().waitForWindow(kIcon)) << errorsOf(1);
    EXPECT_TRUE(eventually([&] { return errorsOf(1).find("\n") != std::string::npos; }));
    EXPECT_EQ(errorsOf(1), "tvr: cannot take the hot key Ctrl+F5: another program holds it\n");
    EXPECT_TRUE(pressHotKeyOverAnotherProgram());
}
