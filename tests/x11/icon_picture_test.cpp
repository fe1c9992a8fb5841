// The icon on a real display is the very picture the headless screen shows:
// the same pixels at the same place, and the desktop showing through where the
// icon is transparent and around its title.  So is the desktop menu it opens.
#include "platform/gdi/png.h"
#include "platform/gdi/screen.h"
#include "x11/on_display.h"

namespace {

using gdi::Colour;
using gdi::Surface;
using testing_support::OnDisplay;

constexpr char kSettings[] = "[icon]\nstayput=1\nx=100\ny=100\n";
constexpr Colour kOtherDesktop = 0x123456;

class IconPicture : public OnDisplay {
protected:
    // How many pixels differ; -1 when the sizes do.
    static int differences(const Surface& seen, const Surface& expected) {
        if (seen.width() != expected.width() || seen.height() != expected.height()) return -1;
        int different = 0;
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x) different += seen.at(x, y) != expected.at(x, y);
        return different;
    }

    // What the screen shows there once it has settled on the expected picture,
    // or after a while whatever it shows then.
    Surface settledPicture(const gdi::Rect& area, const Surface& expected) {
        Surface seen;
        for (int i = 0; i < 100; ++i) {
            seen = display().grab(area);
            if (seen.pixels() == expected.pixels()) break;
            pause(50);
        }
        return seen;
    }
};

TEST_F(IconPicture, IsTheHeadlessPictureWithTheDesktopShowingThrough) {
    testing_support::TemporaryDirectory headlessWindows;
    headlessWindows.write("tivor.ini", kSettings);
    auto session = testing_support::runSession("start\nscreenshot " + work.file("headless.png") + "\n",
                                               headlessWindows.path(), {"--screen", "640x480"});
    ASSERT_EQ(session.exitStatus, 0) << session.errors;
    auto headless = gdi::readPng(work.file("headless.png"));
    ASSERT_TRUE(headless);

    display().paintDesktop(gdi::kDesktopColour);
    auto tivor = startTivor(kSettings);
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon) << errorsOf(1);
    // The icon and its title below it, centred on the icon at 100, 100.
    EXPECT_EQ(icon->rect.top, 100);
    EXPECT_LE(icon->rect.left, 100);
    EXPECT_GE(icon->rect.right, 132);
    EXPECT_GT(icon->rect.bottom, 132);

    Surface expected = headless->crop(icon->rect);
    Surface seen = settledPicture(icon->rect, expected);
    ASSERT_EQ(differences(seen, expected), 0);

    // Another desktop behind it: only the pixels the icon leaves show the change.
    display().paintDesktop(kOtherDesktop);
    Surface through = display().grab(icon->rect);
    int showingThrough = 0, drawn = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            if (through.at(x, y) == seen.at(x, y)) {
                drawn += seen.at(x, y) != gdi::kDesktopColour;
                continue;
            }
            ++showingThrough;
            EXPECT_EQ(seen.at(x, y), gdi::kDesktopColour) << x << "," << y;
            EXPECT_EQ(through.at(x, y), kOtherDesktop) << x << "," << y;
        }
    EXPECT_GT(showingThrough, 100);
    EXPECT_GT(drawn, 300);
}

TEST_F(IconPicture, TheMenuItOpensIsTheHeadlessMenu) {
    const std::string settings = std::string(kSettings) +
        "[menu]\nrightButton=1\n[Process]\nMaxIndex=5\nNextID=6\n"
        "[Titles]\nTitle1=1,&Editor\nTitle2=2,-\nTitle3=3,&Clock\nTitle4=4,|\n"
        "Title5=5,E&xit Windows\n"
        "[Actions]\nExecute1=gedit\nExecute2=-\nExecute3=xclock\nExecute4=|\n"
        "Execute5=@ExitWindows\n";
    testing_support::TemporaryDirectory headlessWindows;
    headlessWindows.write("tivor.ini", settings);
    auto session = testing_support::runSession(
        "start\nclick RBUTTON 116 116\nscreenshot " + work.file("menu.png") + " menu\n",
        headlessWindows.path(), {"--screen", "640x480"});
    ASSERT_EQ(session.exitStatus, 0) << session.errors;
    auto headless = gdi::readPng(work.file("menu.png"));
    ASSERT_TRUE(headless);

    auto tivor = startTivor(settings);
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon) << errorsOf(1);
    display().xdotool({"mousemove", "116", "116", "click", "3"});
    auto menu = display().waitForWindow(kMenu);
    ASSERT_TRUE(menu) << errorsOf(1);
    // Nothing is highlighted in either: the pointer rests where the menu opened.
    Surface seen = settledPicture(menu->rect, *headless);
    EXPECT_EQ(differences(seen, *headless), 0);
    display().xdotool({"key", "Escape"});
}

}  // namespace

// Retitled while it shows, the icon leaves nothing of its old picture behind:
// around its new picture the desktop shows, whether the title grew or shrank.
TEST_F(IconPicture, RetitledItLeavesNoStalePixels) {
    const std::pair<const char*, const char*> retitles[] = {{"Tivor Desktop Menu of Many Words", "Go"},
                                                            {"Go", "Tivor Desktop Menu of Many Words"}};
    display().paintDesktop(gdi::kDesktopColour);
    for (const auto& [from, to] : retitles) {
        SCOPED_TRACE(std::string(from) + " to " + to);
        auto tivor = startTivor(std::string(kSettings) + "caption=" + from + "\n");
        auto before = display().waitForWindow(from);
        ASSERT_TRUE(before) << errorsOf(1);
        // Saved by another program, as an editor saves: Tivor follows it at once.
        windows.write("tivor.ini.new", std::string(kSettings) + "caption=" + to + "\n");
        std::filesystem::rename(windows.file("tivor.ini.new"), windows.file("tivor.ini"));
        auto after = display().waitForWindow(to);
        ASSERT_TRUE(after) << errorsOf(1);

        gdi::Rect both{std::min(before->rect.left, after->rect.left), std::min(before->rect.top, after->rect.top),
                       std::max(before->rect.right, after->rect.right),
                       std::max(before->rect.bottom, after->rect.bottom)};
        auto staleAt = [&](const Surface& seen) {
            int stale = 0;
            for (int y = both.top; y < both.bottom; ++y)
                for (int x = both.left; x < both.right; ++x) {
                    bool inside = x >= after->rect.left && x < after->rect.right && y >= after->rect.top &&
                                  y < after->rect.bottom;
                    stale += !inside && seen.at(x - both.left, y - both.top) != gdi::kDesktopColour;
                }
            return stale;
        };
        int stale = 0;
        EXPECT_TRUE(eventually([&] { return (stale = staleAt(display().grab(both))) == 0; }, 3000))
            << stale << " pixels of the old picture left";
        tivor.reset();
        ASSERT_TRUE(display().waitUntilGone(to));
    }
}
