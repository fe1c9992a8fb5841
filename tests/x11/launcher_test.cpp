// The launcher as a person uses it on a real display: the menu called up by a
// right click on the icon, by the hot key while another program has the
// keyboard, or by the left button held over the bare desktop, and a line picked
// with the keys or the mouse starts its program in the line's directory.
#include <string>

#include "platform/user/menus/menu_layout.h"
#include "x11/on_display.h"

namespace {

using testing_support::OnDisplay;
using testing_support::SeenWindow;

enum class CallUp { RightClickOnIcon, HotKey, LeftButtonHeldOverDesktop };
enum class Pick { Keys, Click };

struct Case {
    const char* name;
    CallUp callUp;
    Pick pick;
};

const Case kCases[] = {
    {"RightClickOnTheIconThenKeys", CallUp::RightClickOnIcon, Pick::Keys},
    {"RightClickOnTheIconThenAClick", CallUp::RightClickOnIcon, Pick::Click},
    {"HotKeyThenKeys", CallUp::HotKey, Pick::Keys},
    {"HotKeyThenAClick", CallUp::HotKey, Pick::Click},
    {"LeftButtonHeldOverTheDesktopThenKeys", CallUp::LeftButtonHeldOverDesktop, Pick::Keys},
};

// The icon held at 100, 100; Ctrl+F5 and both buttons call up the menu; the
// settings are polled ten times a second.  Each line leaves its own file.
std::string settings(const std::string& workDirectory) {
    return "[icon]\nstayput=1\nx=100\ny=100\n"
           "[menu]\nTimerCycle=100\nrightButton=1\nleftButton=1\nhotKey=116\nctrl=1\n"
           "[Process]\nMaxIndex=2\nNextID=3\n"
           "[Titles]\nTitle1=1,&Mark\nTitle2=2,&Other\n"
           "[Actions]\nExecute1=touch marked\nExecute2=touch other\n"
           "[WorkDir]\nWorkDir1=" + workDirectory + "\nWorkDir2=" + workDirectory + "\n";
}

class Launcher : public OnDisplay, public testing::WithParamInterface<Case> {
protected:
    std::optional<SeenWindow> callUpMenu(CallUp how, const SeenWindow& icon) {
        std::string x = std::to_string(icon.rect.left + icon.rect.width() / 2);
        std::string y = std::to_string(icon.rect.top + 16);
        switch (how) {
            case CallUp::RightClickOnIcon:
                display().xdotool({"mousemove", x, y, "click", "3"});
                return display().waitForWindow(kMenu);
            case CallUp::HotKey: return pressHotKeyOverAnotherProgram();
            case CallUp::LeftButtonHeldOverDesktop: {
                display().xdotool({"mousemove", "400", "200", "mousedown", "1"});
                auto menu = display().waitForWindow(kMenu);
                display().xdotool({"mouseup", "1"});
                return menu;
            }
        }
        return std::nullopt;
    }

    void pickFirstLine(Pick how, const SeenWindow& menu) {
        // The menu takes the keyboard and pointer once it is up; keys before go elsewhere.
        ASSERT_TRUE(display().waitUntilKeyboardHeld());
        if (how == Pick::Keys) {
            display().xdotool({"key", "Down", "Return"});
        } else {
            int y = menu.rect.top + user::menus::kMenuFrame + user::menus::itemHeight() / 2;
            display().xdotool({"mousemove", std::to_string(menu.rect.left + menu.rect.width() / 2),
                               std::to_string(y), "click", "1"});
        }
    }
};

TEST_P(Launcher, PicksALineAndItsProgramRuns) {
    auto tivor = startTivor(settings(work.path()));
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon) << errorsOf(1);

    auto menu = callUpMenu(GetParam().callUp, *icon);
    ASSERT_TRUE(menu) << "no menu appeared";
    EXPECT_TRUE(menu->overrideRedirect);
    pickFirstLine(GetParam().pick, *menu);

    EXPECT_TRUE(appears(work.file("marked")));
    EXPECT_TRUE(display().waitUntilGone(kMenu));
    EXPECT_FALSE(std::filesystem::exists(work.file("other")));
    // Once the program has ended, Tivor collects it at one of its ticks: no zombie stays.
    EXPECT_TRUE(eventually([&] { return tivor->children() == 0; }, 5000));
    EXPECT_FALSE(tivor->waitForExit(0)) << "Tivor ended: " << errorsOf(1);
}

INSTANTIATE_TEST_SUITE_P(Ways, Launcher, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class IdleLauncher : public OnDisplay {};

// With its timer a minute away and nothing happening on the screen, Tivor still
// collects a program the moment it ends.
TEST_F(IdleLauncher, CollectsAProgramTheMomentItEnds) {
    auto tivor = startTivor("[icon]\nstayput=1\nx=100\ny=100\n"
                            "[menu]\nTimerCycle=60000\nrightButton=1\n"
                            "[Process]\nMaxIndex=1\nNextID=2\n[Titles]\nTitle1=1,&Later\n"
                            "[Actions]\nExecute1=sleep 1\n");
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon) << errorsOf(1);
    ASSERT_TRUE(openDesktopMenu(*icon));
    display().xdotool({"key", "l"});
    ASSERT_TRUE(eventually([&] { return tivor->children() == 1; }, 5000)) << errorsOf(1);
    EXPECT_TRUE(eventually([&] { return tivor->children() == 0; }, 5000));
}

}  // namespace
