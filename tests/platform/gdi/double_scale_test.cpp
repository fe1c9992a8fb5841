// Tivor drawn twice the size (`--scale 2`): the script and the journal keep
// to the usual, logical pixels, and only the pictures have twice as many each
// way: the icon is the hut pixel for pixel doubled, its title's letters keep
// their own see-through pixels, dialogs take exactly twice the room, and the
// desktop menu and the About box look as the golden images say.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gdi/display_scale.h"
#include "platform/gdi/png.h"
#include "platform/gdi/screen.h"
#include "platform/res/icon_map.h"
#include "support/golden.h"
#include "support/session.h"

using gdi::Colour;
using gdi::Rect;
using gdi::Surface;
using testing_support::TemporaryDirectory;

namespace {

constexpr Colour kTeal = 0x008080;
constexpr Colour kWhite = 0xFFFFFF;
constexpr char kTitle[] = "Tivor Desktop Menu";

// The icon held at 100, 100; a right click on it opens a menu with a sub-menu,
// a separator and a second column.
const char kSettings[] =
    "[icon]\nstayput=1\nx=100\ny=100\n[menu]\nrightButton=1\n"
    "[Process]\nMaxIndex=9\nNextID=10\n"
    "[Titles]\nTitle1=1,&Editor\nTitle2=2,-\nTitle3=3,&Accessories\nTitle4=4,&Calculator\n"
    "Title5=5,C&lock\nTitle6=6,\nTitle7=7,|\nTitle8=8,&Run...\nTitle9=9,E&xit Windows\n"
    "[Actions]\nExecute1=gedit\nExecute2=-\nExecute3={\nExecute4=gnome-calculator\n"
    "Execute5=xclock\nExecute6=}\nExecute7=|\nExecute8=@RunIt\nExecute9=@ExitWindows\n";

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct Shot {
    testing_support::SessionResult session;
    std::vector<std::optional<Surface>> pictures;  // shot1.png, shot2.png, ... in order
};

// Runs the script at `scale`; each "SHOT" in it becomes a screenshot to a file of its own.
Shot photograph(const std::string& script, int scale) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", kSettings);
    TemporaryDirectory out;
    std::string expanded;
    int shots = 0;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("SHOT", 0) == 0)
            line = "screenshot " + out.file("shot" + std::to_string(++shots) + ".png") + line.substr(4);
        expanded += line + "\n";
    }
    Shot shot;
    shot.session = testing_support::runSession(expanded, windows.path(),
                                               {"--screen", "640x480", "--scale", std::to_string(scale)});
    for (int i = 1; i <= shots; ++i)
        shot.pictures.push_back(gdi::readPng(out.file("shot" + std::to_string(i) + ".png")));
    return shot;
}

const char kMenuAndAbout[] =
    "start\nclick RBUTTON 116 116\nchoose Accessories\nSHOT menu\ndismiss\nsys 25\nSHOT dialog\n"
    "key RETURN\n";

TEST(DoubleScale, TheScreenIsTwiceAsLargeAndTheJournalSaysSo) {
    Shot shot = photograph("start\nSHOT\n", 2);
    ASSERT_EQ(shot.session.exitStatus, 0) << shot.session.errors;
    ASSERT_TRUE(shot.pictures[0]);
    EXPECT_EQ(shot.pictures[0]->width(), 1280);
    EXPECT_EQ(shot.pictures[0]->height(), 960);
    auto events = testing_support::select(shot.session.journal, {{"ev", std::string("screenshot")}});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].number("width"), 1280);
    EXPECT_EQ(events[0].number("height"), 960);
}

TEST(DoubleScale, TheIconIsTheHutDoubledAndItsTitleLettersAreFine) {
    Shot shot = photograph("start\nSHOT\n", 2);
    ASSERT_EQ(shot.session.exitStatus, 0) << shot.session.errors;
    ASSERT_TRUE(shot.pictures[0]);
    const Surface& screen = *shot.pictures[0];
    auto parsed = res::parseIconMap(readFile(std::string(TVR_SOURCE_DIR) + "/src/resources/hut.icon"));
    ASSERT_TRUE(std::holds_alternative<res::IconImage>(parsed));
    const auto& hut = std::get<res::IconImage>(parsed);
    for (int y = 0; y < 2 * hut.height; ++y)
        for (int x = 0; x < 2 * hut.width; ++x) {
            std::uint8_t index = hut.at(x / 2, y / 2);
            Colour expected = index == res::kTransparent ? kTeal : res::kVgaPalette[index];
            ASSERT_EQ(screen.at(200 + x, 200 + y), expected) << x << "," << y;
        }
    // The title is white letters with the desktop between them, cut per device
    // pixel: some 2 by 2 blocks hold both.
    gdi::setDisplayScale(2);  // the title laid out as the session laid it out
    Rect title = gdi::iconTitleRect(kTitle, 100, 100).scaledBy(2);
    gdi::setDisplayScale(1);
    int white = 0, mixed = 0;
    for (int y = title.top; y < title.bottom; y += 2)
        for (int x = title.left; x < title.right; x += 2) {
            int whites = 0;
            for (int k = 0; k < 4; ++k) {
                Colour pixel = screen.at(x + k % 2, y + k / 2);
                ASSERT_TRUE(pixel == kWhite || pixel == kTeal || pixel == gdi::kActiveTitleColour)
                    << x << "," << y;
                whites += pixel == kWhite;
            }
            white += whites;
            mixed += whites > 0 && whites < 4;
        }
    EXPECT_GT(white, 800);
    EXPECT_GT(mixed, 100);
}

// Dialogs are laid out in dialog units of the logical font: the same box, twice the pixels.
TEST(DoubleScale, ADialogTakesTwiceTheRoomOfScaleOne) {
    Shot single = photograph(kMenuAndAbout, 1);
    Shot twice = photograph(kMenuAndAbout, 2);
    ASSERT_EQ(twice.session.exitStatus, 0) << twice.session.errors;
    ASSERT_TRUE(single.pictures[1] && twice.pictures[1]);
    EXPECT_EQ(twice.pictures[1]->width(), 2 * single.pictures[1]->width());
    EXPECT_EQ(twice.pictures[1]->height(), 2 * single.pictures[1]->height());
    // A menu is as tall as its lines either way; its width follows its text.
    ASSERT_TRUE(single.pictures[0] && twice.pictures[0]);
    EXPECT_EQ(twice.pictures[0]->height(), 2 * single.pictures[0]->height());
}

TEST(DoubleScale, TheMenuAndTheAboutBoxMatchTheGoldenImages) {
    Shot shot = photograph(kMenuAndAbout, 2);
    ASSERT_EQ(shot.session.exitStatus, 0) << shot.session.errors;
    ASSERT_TRUE(shot.pictures[0]);
    ASSERT_TRUE(shot.pictures[1]);
    testing_support::expectMatchesGolden(*shot.pictures[0], "menu-scale-2");
    testing_support::expectMatchesGolden(*shot.pictures[1], "about-scale-2");
}

class BadScale : public testing::TestWithParam<const char*> {};

TEST_P(BadScale, IsRefusedBeforeAnythingRuns) {
    auto session = testing_support::runSession("start\n", "", {"--scale", GetParam()});
    EXPECT_EQ(session.exitStatus, 2);
    EXPECT_NE(session.errors.find("bad scale"), std::string::npos) << session.errors;
    EXPECT_TRUE(session.journal.empty());
}

INSTANTIATE_TEST_SUITE_P(Values, BadScale, testing::Values("0", "3", "1.5", "2x", ""));

}  // namespace
