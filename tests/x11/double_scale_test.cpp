// Tivor at TIVOR_SCALE=2 on a real display: its windows are twice the size
// they are at scale 1, the icon is the very picture a headless session at
// scale 2 draws, and the pointer's place on the screen is taken back into
// the platform's pixels, so that a click on the icon opens the menu and a
// click on a line of it starts that line.
#include <filesystem>
#include <string>

#include "platform/gdi/png.h"
#include "platform/gdi/screen.h"
#include "platform/user/menus/menu_layout.h"
#include "x11/on_display.h"

namespace {

using gdi::Surface;
using testing_support::OnDisplay;

constexpr int kLines = 5;
const std::vector<std::string> kScaleTwo{"TIVOR_SCALE=2"};

// The icon held at 100, 100; each of the menu's lines leaves a file named after it.
std::string settings(const std::string& workDirectory) {
    std::string titles, actions, dirs;
    for (int i = 1; i <= kLines; ++i) {
        std::string n = std::to_string(i);
        titles += "Title" + n + "=" + n + ",Item " + n + "\n";
        actions += "Execute" + n + "=touch item" + n + "\n";
        dirs += "WorkDir" + n + "=" + workDirectory + "\n";
    }
    return "[icon]\nstayput=1\nx=100\ny=100\n[menu]\nrightButton=1\n[Process]\nMaxIndex=" +
           std::to_string(kLines) + "\n[Titles]\n" + titles + "[Actions]\n" + actions +
           "[WorkDir]\n" + dirs;
}

// A 1280x960 screen: 640x480 of the platform's pixels at scale 2.
class DoubleScale : public OnDisplay {
protected:
    DoubleScale() : OnDisplay(true, 2 * kScreenWidth, 2 * kScreenHeight) {}
};

TEST_F(DoubleScale, TheIconIsTwiceTheSizeAndTheHeadlessPicture) {
    testing_support::TemporaryDirectory headlessWindows;
    headlessWindows.write("tivor.ini", settings(work.path()));
    auto session = testing_support::runSession("start\nscreenshot " + work.file("headless.png") + "\n",
                                               headlessWindows.path(),
                                               {"--screen", "640x480", "--scale", "2"});
    ASSERT_EQ(session.exitStatus, 0) << session.errors;
    auto headless = gdi::readPng(work.file("headless.png"));
    ASSERT_TRUE(headless);

    auto single = startTivor(settings(work.path()));
    auto usual = display().waitForWindow(kIcon);
    ASSERT_TRUE(usual) << errorsOf(1);
    single.reset();
    ASSERT_TRUE(display().waitUntilGone(kIcon));

    display().paintDesktop(gdi::kDesktopColour);
    auto tivor = startTivor(settings(work.path()), {}, kScaleTwo);
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon) << errorsOf(2);
    EXPECT_EQ(icon->rect.top, 2 * usual->rect.top);
    EXPECT_EQ(icon->rect.height(), 2 * usual->rect.height());
    EXPECT_EQ(icon->rect.width() % 2, 0);

    Surface expected = headless->crop(icon->rect);
    Surface seen;
    for (int i = 0; i < 100 && seen.pixels() != expected.pixels(); ++i) {
        if (i) pause(50);
        seen = display().grab(icon->rect);
    }
    EXPECT_EQ(seen.pixels(), expected.pixels());
}

TEST_F(DoubleScale, AClickOnTheIconOpensTheMenuAndAClickOnALineStartsIt) {
    auto tivor = startTivor(settings(work.path()), {}, kScaleTwo);
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon) << errorsOf(1);
    ASSERT_TRUE(openDesktopMenu(*icon)) << errorsOf(1);
    auto menu = display().waitForWindow(kMenu);
    ASSERT_TRUE(menu);
    int item = user::menus::itemHeight();
    EXPECT_EQ(menu->rect.height(), 2 * (kLines * item + 2 * user::menus::kMenuFrame));

    // The middle of the third line, in the screen's pixels.
    int x = menu->rect.left + menu->rect.width() / 2;
    int y = menu->rect.top + 2 * (user::menus::kMenuFrame + 2 * item + item / 2);
    display().xdotool({"mousemove", std::to_string(x), std::to_string(y), "click", "1"});
    EXPECT_TRUE(appears(work.file("item3"))) << errorsOf(1);
    EXPECT_TRUE(display().waitUntilGone(kMenu));
    for (const char* other : {"item1", "item2", "item4", "item5"})
        EXPECT_FALSE(std::filesystem::exists(work.file(other))) << other;
}

}  // namespace
