// The title under Tivor's icon, on a real display, answers as the icon does:
// a left click opens the icon's system menu, a right click the desktop menu.
#include <string>

#include "x11/on_display.h"

namespace {

using testing_support::OnDisplay;

class IconTitleOnDisplay : public OnDisplay {};

}  // namespace

TEST_F(IconTitleOnDisplay, AClickOnTheTitleIsAClickOnTheIcon) {
    auto tivor = startTivor("[icon]\nstayput=1\nx=200\ny=150\n[menu]\nrightButton=1\n"
                            "[Process]\nMaxIndex=1\n[Titles]\nTitle1=1,&Mark\n[Actions]\nExecute1=true\n");
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon) << errorsOf(1);
    // The window shows the icon and, under it, its title.
    ASSERT_GT(icon->rect.height(), 40);
    std::string x = std::to_string(icon->rect.left + icon->rect.width() / 2);
    std::string onTitle = std::to_string(icon->rect.bottom - 6);
    for (const char* button : {"1", "3"}) {
        SCOPED_TRACE(std::string("button ") + button);
        display().xdotool({"mousemove", x, onTitle, "click", button});
        ASSERT_TRUE(display().waitForWindow(kMenu));
        ASSERT_TRUE(display().waitUntilKeyboardHeld());
        display().xdotool({"key", "Escape"});
        ASSERT_TRUE(display().waitUntilGone(kMenu));
    }
}

namespace {

// A laptop's screen, and no tivor.ini: the icon where the platform puts it.
class FirstStartOnALaptop : public OnDisplay {
protected:
    FirstStartOnALaptop() : OnDisplay(true, 1280, 800) {}
};

}  // namespace

TEST_F(FirstStartOnALaptop, TheIconAndItsTitleLieWhollyOnTheScreen) {
    auto tivor = startTivor("");
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon) << errorsOf(1);
    // The window is the icon and its two lines of title.
    EXPECT_GT(icon->rect.height(), 50);
    EXPECT_GE(icon->rect.left, 0);
    EXPECT_GE(icon->rect.top, 0);
    EXPECT_LE(icon->rect.right, 1280);
    EXPECT_LE(icon->rect.bottom, 800);
    EXPECT_GT(icon->rect.top, 800 - 100) << "along the bottom of the screen";
}
