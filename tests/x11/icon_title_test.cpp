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
