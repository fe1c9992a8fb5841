// Screenshots of a real session: Tivor's icon held at a known place, as a person
// would see it on the desktop, read back from the PNG the session wrote.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/gdi/png.h"
#include "platform/host/headless/script.h"
#include "platform/gdi/screen.h"
#include "platform/res/icon_map.h"
#include "support/golden.h"
#include "support/script_line.h"
#include "support/session.h"

using gdi::Colour;
using gdi::Rect;
using gdi::Surface;
using testing_support::TemporaryDirectory;

namespace {

// The same numbers are written as x and y in kIni, where stayput holds the icon there, so pixel
// checks can offset from these constants.
constexpr int kIconX = 100;
constexpr int kIconY = 100;
// Every pixel outside the icon and its title must be this desktop colour, and transparent icon
// pixels show it too.
constexpr Colour kTeal = 0x008080;
constexpr Colour kWhite = 0xFFFFFF;
// Passed to iconTitleRect to work out the area that the title text may occupy.
constexpr char kTitle[] = "Tivor Desktop Menu";

// Written as tivor.ini into the session's windows directory by photograph.
const char kIni[] = "[icon]\nstayput=1\nx=100\ny=100\n";

// Reads the whole file in binary mode, so its bytes reach parseIconMap unaltered.
std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// No size is required here. If parsing fails, the expectation records it and std::get then throws
// bad_variant_access, which also fails the test.
res::IconImage hut() {
    auto parsed = res::parseIconMap(readFile(std::string(TVR_SOURCE_DIR) + "/src/resources/hut.icon"));
    EXPECT_TRUE(std::holds_alternative<res::IconImage>(parsed));
    return std::get<res::IconImage>(parsed);
}

// The session's exit status, errors and journal, plus the picture, which is empty when no PNG
// could be read back.
struct Shot {
    testing_support::SessionResult session;
    std::optional<Surface> picture;
};

// Starts Tivor with its icon held at 100, 100 and photographs the screen.
Shot photograph(const std::string& screen, const std::string& which = "",
                const std::string& ini = kIni) {
    // Each shot uses fresh temporary directories for the ini and the PNG. An empty `which` leaves
    // a full-screen shot, as "screenshot a.png" parses to window 0, and `screen` is passed on as
    // the --screen size, such as "640x480".
    TemporaryDirectory windows;
    windows.write("tivor.ini", ini);
    TemporaryDirectory out;
    std::string file = out.file("shot.png");
    Shot shot;
    shot.session = testing_support::runSession("start\nscreenshot " + file + " " + which + "\n",
                                               windows.path(), {"--screen", screen});
    shot.picture = gdi::readPng(file);
    return shot;
}

TEST(Screenshot, ShowsTheIconOnTheDesktopWithItsTitleBelow) {
    Shot shot = photograph("640x480");
    ASSERT_EQ(shot.session.exitStatus, 0) << shot.session.errors;
    ASSERT_TRUE(shot.picture);
    const Surface& screen = *shot.picture;
    ASSERT_EQ(screen.width(), 640);
    ASSERT_EQ(screen.height(), 480);

    res::IconImage icon = hut();
    ASSERT_EQ(icon.width, 32);
    // Each of the 1024 icon pixels must appear at 100 + x, 100 + y: teal where transparent,
    // otherwise its palette RGB. ASSERT stops at the first mismatch so one bad icon yields one
    // message.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            std::uint8_t index = icon.at(x, y);
            Colour expected = index == res::kTransparent ? kTeal : res::kVgaPalette[index];
            ASSERT_EQ(screen.at(kIconX + x, kIconY + y), expected) << x << "," << y;
        }

    // The title must start below the icon's last row (top above 131) and straddle its centre
    // column, x = 116.
    Rect title = gdi::iconTitleRect(kTitle, kIconX, kIconY);
    EXPECT_GT(title.top, kIconY + 32 - 1);
    EXPECT_LT(title.left, kIconX + 16);
    EXPECT_GT(title.right, kIconX + 16);
    // Scans the whole screen except the 32 by 32 icon. Inside the title box, teal, white or the
    // active-title colour are allowed; everywhere else only teal.
    int white = 0;
    for (int y = 0; y < screen.height(); ++y)
        for (int x = 0; x < screen.width(); ++x) {
            bool inIcon = x >= kIconX && x < kIconX + 32 && y >= kIconY && y < kIconY + 32;
            if (inIcon) continue;
            Colour pixel = screen.at(x, y);
            if (title.contains(x, y)) {
                // An inactive icon's title is white on the desktop; an active one's on navy.
                EXPECT_TRUE(pixel == kTeal || pixel == kWhite || pixel == gdi::kActiveTitleColour)
                    << x << "," << y;
                white += pixel == kWhite;
            } else {
                ASSERT_EQ(pixel, kTeal) << x << "," << y;
            }
        }
    EXPECT_GT(white, 100);  // two lines of bold text
}

TEST(Screenshot, OfOneWindowIsItsRectangleOnTheScreen) {
    // "16" is a decimal window number. The journal and the PNG must both be 32 by 32 and match the
    // icon pixel for pixel, so that window's rectangle is exactly the icon.
    Shot shot = photograph("640x480", "16");
    ASSERT_EQ(shot.session.exitStatus, 0) << shot.session.errors;
    auto events = testing_support::select(shot.session.journal, {{"ev", std::string("screenshot")}});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].number("width"), 32);
    EXPECT_EQ(events[0].number("height"), 32);
    ASSERT_TRUE(shot.picture);
    ASSERT_EQ(shot.picture->width(), 32);
    ASSERT_EQ(shot.picture->height(), 32);
    res::IconImage icon = hut();
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            std::uint8_t index = icon.at(x, y);
            Colour expected = index == res::kTransparent ? kTeal : res::kVgaPalette[index];
            ASSERT_EQ(shot.picture->at(x, y), expected) << x << "," << y;
        }
}

// The innermost open dialog, with its frame; nothing without one.
TEST(Screenshot, OfTheDialogIsItsRectangleOnTheScreen) {
    TemporaryDirectory windows;
    TemporaryDirectory out;
    // The first dialog shot is taken before "sys 25" and the second after it; the first is
    // journaled with width 0 and leaves no PNG to check.
    auto session = testing_support::runSession("start\nscreenshot " + out.file("none.png") +
                                                   " dialog\nsys 25\nscreenshot " +
                                                   out.file("about.png") + " dialog\n",
                                               windows.path());
    auto events = testing_support::select(session.journal, {{"ev", std::string("screenshot")}});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].number("width"), 0);
    auto picture = gdi::readPng(out.file("about.png"));
    ASSERT_TRUE(picture);
    // The About box is 144 by 75 dialog units inside its caption and border.
    EXPECT_GT(picture->width(), 144 * 8 / 4);
    EXPECT_GT(picture->height(), 75 * 16 / 8);
    EXPECT_EQ(events[1].number("width"), picture->width());
}

TEST(Screenshot, IsJournaledWithItsFileAndSize) {
    // On a 320 by 240 screen the journal entry carries the output path and the full screen size.
    Shot shot = photograph("320x240");
    auto events = testing_support::select(shot.session.journal, {{"ev", std::string("screenshot")}});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].text("file").find("shot.png"), std::string::npos);
    EXPECT_EQ(events[0].number("width"), 320);
    EXPECT_EQ(events[0].number("height"), 240);
}

TEST(Screenshot, MatchesTheGoldenImage) {
    Shot shot = photograph("320x240");
    ASSERT_TRUE(shot.picture);
    testing_support::expectMatchesGolden(*shot.picture, "icon");
}

TEST(Screenshot, LongCaptionWrapsUnderTheIcon) {
    // Adds a caption line to the same ini; the golden image shows it wrapped under the icon.
    Shot shot = photograph("320x240", "", std::string(kIni) + "caption=Launcher of Programs and Documents\n");
    ASSERT_TRUE(shot.picture);
    testing_support::expectMatchesGolden(*shot.picture, "icon-long-caption");
}

}  // namespace

namespace {

// One script line and what it must parse to; dialog defaults to false so most table rows can omit
// it.
struct ScreenshotLine {
    const char* line;
    bool valid;
    const char* file;
    uint16_t window;
    bool menus;
    bool dialog = false;
};

class ScreenshotCommand : public testing::TestWithParam<ScreenshotLine> {};

// commandOf parses a single line. Only valid lines are checked further, and they must yield a
// ScreenshotCommand.
TEST_P(ScreenshotCommand, IsReadFromTheScript) {
    const auto& c = GetParam();
    auto command = testing_support::commandOf(c.line);
    ASSERT_EQ(command.has_value(), c.valid);
    if (!command) return;
    const auto* shot = std::get_if<headless::ScreenshotCommand>(&*command);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->file, c.file);
    EXPECT_EQ(shot->window, c.window);
    EXPECT_EQ(shot->menus, c.menus);
    EXPECT_EQ(shot->dialog, c.dialog);
}

// "all" in any case, or no target, gives window 0; windows are decimal or 0x hex; "menu" in any
// case sets menus. Refused: "menus", menu with a window, no file, window 0, 70000 (above the 65535
// a uint16_t holds), an unknown word, or an extra word.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScreenshotCommand,
    testing::Values(ScreenshotLine{"screenshot a.png", true, "a.png", 0, false},
                    ScreenshotLine{"screenshot out/b.png all", true, "out/b.png", 0, false},
                    ScreenshotLine{"screenshot c.png ALL", true, "c.png", 0, false},
                    ScreenshotLine{"screenshot d.png 16", true, "d.png", 16, false},
                    ScreenshotLine{"screenshot e.png 0x20", true, "e.png", 0x20, false},
                    ScreenshotLine{"screenshot m.png menu", true, "m.png", 0, true},
                    ScreenshotLine{"screenshot n.png MENU", true, "n.png", 0, true},
                    ScreenshotLine{"screenshot q.png dialog", true, "q.png", 0, false, true},
                    ScreenshotLine{"screenshot o.png menus", false, "", 0, false},
                    ScreenshotLine{"screenshot p.png menu 16", false, "", 0, false},
                    ScreenshotLine{"screenshot", false, "", 0, false},
                    ScreenshotLine{"screenshot f.png 0", false, "", 0, false},
                    ScreenshotLine{"screenshot g.png 70000", false, "", 0, false},
                    ScreenshotLine{"screenshot h.png desk", false, "", 0, false},
                    ScreenshotLine{"screenshot i.png 16 extra", false, "", 0, false}));

}  // namespace
