// Tivor at TIVOR_SCALE=2 on a real display: its windows are twice the size
// they are at scale 1, the icon is the very picture a headless session at
// scale 2 draws, and the pointer's place on the screen is taken back into
// the platform's pixels, so that a click on the icon opens the menu and a
// click on a line of it starts that line.  Seen from inside, the screen,
// its monitors, the pointer and other programs' windows are all in the
// platform's own pixels, half the screen's.
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/gdi/png.h"
#include "platform/gdi/screen.h"
#include "platform/host/x11/session.h"
#include "platform/kernel/directories.h"
#include "platform/user/menus/menu_layout.h"
#include "platform/user/windows/windows.h"
#include "x11/on_display.h"
#include "x11/program_inside.h"

namespace {

using gdi::Surface;
using testing_support::OnDisplay;
using testing_support::pumpUntil;
using testing_support::windowTitled;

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

// ------------------------------------------------------------ seen from inside

constexpr char kOther[] = "Another program";

struct Seen {
    RECT screen{};
    std::vector<host::MonitorArea> monitors;
    RECT other{};
    bool otherUnderItsMiddle = false;
    POINT pointer{};
};

testing_support::VirtualDisplay* theDisplay = nullptr;
Seen seen;

INT lookAround(HINSTANCE, HINSTANCE, LPSTR, INT) {
    GetWindowRect(GetDesktopWindow(), &seen.screen);
    seen.monitors = host::current().monitors();
    pumpUntil([] { return windowTitled(kOther) != 0; });
    GetWindowRect(windowTitled(kOther), &seen.other);
    seen.otherUnderItsMiddle = WindowFromPoint({225, 125}) == windowTitled(kOther);
    // A move the server tells of (a warp alone it does not): to 901, 501.
    theDisplay->xdotool({"mousemove", "871", "481"});
    theDisplay->xdotool({"mousemove_relative", "30", "20"});
    pumpUntil([] {
        GetCursorPos(&seen.pointer);
        return seen.pointer.x == 450 && seen.pointer.y == 250;
    });
    return 0;
}

TEST_F(DoubleScale, SeenFromInsideEverythingIsInTheHalfSizedPixels) {
    display().openOtherWindow(kOther, {300, 150, 600, 350});
    ASSERT_TRUE(display().waitForWindow(kOther));
    theDisplay = &display();
    setenv("TIVOR_SCALE", "2", 1);
    std::string error;
    auto session = x11::Session::open(display().name(), error);
    unsetenv("TIVOR_SCALE");
    ASSERT_TRUE(session) << error;
    kernel::setWindowsDirectory(windows.path());
    static int data = 0;
    kernel::ProgramImage image{"LOOK.EXE", "look", lookAround, &data, sizeof data};
    EXPECT_EQ(session->run(image, ""), 0);

    EXPECT_EQ(seen.screen.right, kScreenWidth);
    EXPECT_EQ(seen.screen.bottom, kScreenHeight);
    ASSERT_EQ(seen.monitors.size(), 1u);
    EXPECT_EQ(seen.monitors[0].right, kScreenWidth);
    EXPECT_EQ(seen.monitors[0].bottom, kScreenHeight);
    // 150, 75 to 300, 175, with the window manager's frame round it.
    EXPECT_LE(seen.other.left, 150);
    EXPECT_LE(seen.other.top, 75);
    EXPECT_GE(seen.other.right, 300);
    EXPECT_GE(seen.other.bottom, 175);
    EXPECT_LT(seen.other.right - seen.other.left, 200);
    EXPECT_TRUE(seen.otherUnderItsMiddle);
    EXPECT_EQ(seen.pointer.x, 450);
    EXPECT_EQ(seen.pointer.y, 250);
}

}  // namespace
