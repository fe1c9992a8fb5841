// A menu of 999 lines on a real 640x480 display: it opens as tall as the
// screen, scrolls with the arrow, the wheel and the keys, and its last line,
// once reached, starts its program.
#include <string>

#include "platform/user/menus/menu_layout.h"
#include "platform/user/menus/menu_view.h"
#include "x11/on_display.h"

namespace {

using testing_support::OnDisplay;
using testing_support::SeenWindow;

// Far more lines than fit in 480 pixels, so the menu has to scroll; each line gets its own Title,
// Execute and WorkDir entry.
constexpr int kLines = 999;

// Each line leaves a file named after it in the work directory.
std::string settings(const std::string& workDirectory) {
    std::string titles, actions, dirs;
    // The three sections are built in step: for i = 3 they gain "Title3=3,Item 3", "Execute3=touch
    // item3" and "WorkDir3=" followed by the work directory.
    for (int i = 1; i <= kLines; ++i) {
        std::string n = std::to_string(i);
        titles += "Title" + n + "=" + n + ",Item " + n + "\n";
        actions += "Execute" + n + "=touch item" + n + "\n";
        dirs += "WorkDir" + n + "=" + workDirectory + "\n";
    }
    // MaxIndex is kLines, so the records up to 999 are asked for.
    return "[icon]\nstayput=1\nx=100\ny=100\n[menu]\nTimerCycle=100\nrightButton=1\n"
           "[Process]\nMaxIndex=" + std::to_string(kLines) + "\n[Titles]\n" + titles +
           "[Actions]\n" + actions + "[WorkDir]\n" + dirs;
}

// Three ways of reaching the end: the pointer resting on the down arrow, the wheel, and the End
// key.
enum class Reach { RestOnTheArrow, Wheel, EndKey };

struct Case {
    const char* name;
    Reach reach;
};

const Case kCases[] = {
    {"RestingOnTheDownArrow", Reach::RestOnTheArrow},
    {"TheWheel", Reach::Wheel},
    {"TheEndKey", Reach::EndKey},
};

class LongMenu : public OnDisplay, public testing::WithParamInterface<Case> {
protected:
    // The down arrow turns grey once the menu is scrolled to its end.
    bool scrolledToTheEnd(const SeenWindow& menu) {
        // The scroll strip just above the bottom frame, full menu width, where the down arrow is
        // drawn.
        gdi::Rect strip{menu.rect.left, menu.rect.bottom - user::menus::kMenuFrame - user::menus::kScrollStrip,
                        menu.rect.right, menu.rect.bottom - user::menus::kMenuFrame};
        gdi::Surface shown = display().grab(strip);
        // Only the strip's centre column is scanned; any pixel there of exactly 0x808080 counts as
        // the arrow having turned grey.
        int centre = strip.width() / 2;
        for (int y = 0; y < shown.height(); ++y)
            if (shown.at(centre, y) == 0x808080) return true;
        return false;
    }

    void moveTo(int x, int y) { display().xdotool({"mousemove", std::to_string(x), std::to_string(y)}); }
};

TEST_P(LongMenu, TheLastLineIsReachedAndStartsItsProgram) {
    auto tivor = startTivor(settings(work.path()));
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon) << errorsOf(1);
    ASSERT_TRUE(openDesktopMenu(*icon));
    auto menu = display().waitForWindow(kMenu);
    ASSERT_TRUE(menu);
    // The menu starts at the top of the screen and is exactly as tall as it.
    EXPECT_EQ(menu->rect.top, 0);
    EXPECT_EQ(menu->rect.height(), kScreenHeight);
    // Not grey at first, so the check after scrolling shows a real change.
    EXPECT_FALSE(scrolledToTheEnd(*menu));

    int x = menu->rect.left + menu->rect.width() / 2;
    int lastLine = menu->rect.bottom - user::menus::kMenuFrame - user::menus::kScrollStrip -
                   user::menus::itemHeight() / 2;
    switch (GetParam().reach) {
        case Reach::RestOnTheArrow:
            // The pointer only rests on the middle of the arrow's strip, with no click.
            moveTo(x, menu->rect.bottom - user::menus::kMenuFrame - user::menus::kScrollStrip / 2);
            break;
        case Reach::Wheel:
            moveTo(x, menu->rect.top + menu->rect.height() / 2);
            // 400 presses of button 5, the wheel downwards, 1 ms apart.
            display().xdotool({"click", "--repeat", "400", "--delay", "1", "5"});
            break;
        case Reach::EndKey:
            display().xdotool({"key", "End"});
            break;
    }
    // Each way gets eventually's default 15 seconds to reach the end.
    ASSERT_TRUE(eventually([&] { return scrolledToTheEnd(*menu); })) << "the menu did not scroll to its end";
    // End leaves the last line selected, so Return starts it; the other two ways only scroll, so
    // the line is clicked.
    if (GetParam().reach == Reach::EndKey) {
        display().xdotool({"key", "Return"});
    } else {
        moveTo(x, lastLine);
        display().xdotool({"click", "1"});
    }
    EXPECT_TRUE(appears(work.file("item999")));
    EXPECT_TRUE(display().waitUntilGone(kMenu));
    // No item998 file shows that only the picked line ran.
    EXPECT_FALSE(std::filesystem::exists(work.file("item998")));
    EXPECT_FALSE(tivor->waitForExit(0)) << "Tivor ended: " << errorsOf(1);
}

INSTANTIATE_TEST_SUITE_P(Ways, LongMenu, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
