// Statics as they look (text in its alignment and lines, frames, rectangles,
// an icon), as they change when a program changes them, and the mouse going
// through them, and through group boxes, to what lies beneath.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control_session.h"
#include "platform/gdi/text/font.h"
#include "platform/res/icon_map.h"
#include "platform/res/icons.h"

using control_session::at;
using control_session::count;
using control_session::inked;
using control_session::kBlack;
using control_session::kDarkGrey;
using control_session::kLook;
using control_session::kRed;
using control_session::kWhite;
using control_session::Options;
using control_session::pictureOf;
using control_session::Session;
using gdi::Rect;
using gdi::Surface;

namespace {

// The id of the static under test, which pictureOf and s[] use to find it.
constexpr WORD kStatic = 7;

// Text lines stack at the system font's height. lineInk cuts the picture into bands of this
// height.
int lineHeight() { return gdi::Font::system().metrics().height; }

// The static's picture once the window has been painted.
Surface looked(control_session::Control control) {
    // The session has only this control. It plays kLook, and the hook keeps the control's picture.
    Surface picture;
    Options options{{control}, kLook, {}, [&](Session& s) { picture = pictureOf(s, control.id); }};
    control_session::run(options);
    return picture;
}

// The ink of one line of text, the first line being 0.
Rect lineInk(const Surface& picture, int line) {
    // The bounding box of black pixels within the band of the given line.
    return inked(picture, kBlack,
                 {0, line * lineHeight(), picture.width(), (line + 1) * lineHeight()});
}

// ---------------------------------------------------------------- text

struct AlignCase {
    const char* name;
    LONG style;
    double share;  // of the room left beside the text, how much is on its left
};

void PrintTo(const AlignCase& c, std::ostream* os) { *os << c.name; }

class StaticAlignment : public testing::TestWithParam<AlignCase> {};

// "Tivor" in a 200 × 16 static. Its ink must start at share × (200 − width), within 2 pixels: 0
// for left, half the spare room for centred, and all of it for right. Its width must match the
// text within 3 pixels.
TEST_P(StaticAlignment, PutsTheTextWhereItsStyleSays) {
    const AlignCase& c = GetParam();
    Surface picture = looked({"Static", "Tivor", c.style, 10, 10, 200, 16, kStatic});
    ASSERT_EQ(picture.width(), 200);
    Rect ink = inked(picture, kBlack);
    ASSERT_FALSE(ink.empty());
    int width = gdi::textWidth("Tivor");
    EXPECT_NEAR(ink.left, c.share * (200 - width), 2);
    EXPECT_NEAR(ink.width(), width, 3);
    // Black on white, and nothing else.
    EXPECT_EQ(count(picture, kBlack) + count(picture, kWhite), 200 * 16);
}

INSTANTIATE_TEST_SUITE_P(Static, StaticAlignment,
                         testing::Values(AlignCase{"left", SS_LEFT, 0.0},
                                         AlignCase{"centred", SS_CENTER, 0.5},
                                         AlignCase{"right", SS_RIGHT, 1.0},
                                         AlignCase{"left without wrapping", SS_LEFTNOWORDWRAP, 0.0},
                                         AlignCase{"simple", SS_SIMPLE, 0.0}),
                         [](const testing::TestParamInfo<AlignCase>& info) {
                             return control_session::testName(info.param.name);
                         });

struct LinesCase {
    const char* name;
    LONG style;
    const char* text;
    std::vector<const char*> lines;  // as they should show
    double share;                    // of the room left beside each line, on its left
};

void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }

class StaticLines : public testing::TestWithParam<LinesCase> {};

constexpr int kNarrow = 80;

TEST_P(StaticLines, BreakBetweenWordsOrAtLineEnds) {
    const LinesCase& c = GetParam();
    // The words do not fit on one line of the static, but the last two do.
    ASSERT_GT(gdi::textWidth("one two three"), kNarrow);
    ASSERT_LE(gdi::textWidth("three four"), kNarrow);
    Surface picture =
        looked({"Static", c.text, c.style, 10, 10, kNarrow, 4 * lineHeight(), kStatic});
    // The static is four lines tall. Every band past the expected lines must hold no ink.
    for (size_t line = 0; line < 4; ++line) {
        Rect ink = lineInk(picture, static_cast<int>(line));
        if (line >= c.lines.size()) {
            EXPECT_TRUE(ink.empty()) << line;
            continue;
        }
        // A line that is cut rather than wrapped is wider than the static, but its ink stops at
        // the static's 80 pixels.
        int width = std::min(gdi::textWidth(c.lines[line]), kNarrow);
        EXPECT_NEAR(ink.width(), width, 3) << line;
        EXPECT_NEAR(ink.left, c.share * (kNarrow - width), 2) << line;
    }
}

// Both "\r\n" and "\n" break a line, even without word wrapping. SS_LEFTNOWORDWRAP keeps all four
// words on one cut line, and SS_SIMPLE shows only the first line.
INSTANTIATE_TEST_SUITE_P(
    Static, StaticLines,
    testing::Values(
        LinesCase{"left text wraps", SS_LEFT, "one two three four", {"one two", "three four"}, 0.0},
        LinesCase{"centred text wraps and centres each line",
                  SS_CENTER,
                  "one two three four",
                  {"one two", "three four"},
                  0.5},
        LinesCase{"right text wraps to the right",
                  SS_RIGHT,
                  "one two three four",
                  {"one two", "three four"},
                  1.0},
        LinesCase{"line ends break lines", SS_LEFT, "one\r\ntwo three", {"one", "two three"}, 0.0},
        LinesCase{"without wrapping the line is cut",
                  SS_LEFTNOWORDWRAP,
                  "one two three four",
                  {"one two three four"},
                  0.0},
        LinesCase{"without wrapping line ends still break",
                  SS_LEFTNOWORDWRAP,
                  "one\ntwo",
                  {"one", "two"},
                  0.0},
        LinesCase{"a simple static shows one line only", SS_SIMPLE, "one\ntwo", {"one"}, 0.0}),
    [](const testing::TestParamInfo<LinesCase>& info) {
        return control_session::testName(info.param.name);
    });

TEST(Static, UnderlinesItsMnemonicUnlessToldNotTo) {
    const char* text = "&Name";
    // The underline row lies one pixel below the font's ascent.
    int underline = gdi::Font::system().metrics().ascent + 1;
    int nWidth = gdi::textWidth("N");
    for (bool prefix : {true, false}) {
        SCOPED_TRACE(prefix ? "with a mnemonic" : "SS_NOPREFIX");
        // With a mnemonic, the '&' is not drawn and "N" is underlined from 0 to its width. With
        // SS_NOPREFIX, the '&' shows as text, and the underline row holds no ink.
        Surface picture = looked(
            {"Static", text, SS_LEFT | (prefix ? 0 : SS_NOPREFIX), 10, 10, 200, 16, kStatic});
        Rect ink = inked(picture, kBlack);
        // textWidth is told whether '&' marks a mnemonic, so the expected width matches each way
        // of drawing.
        EXPECT_NEAR(ink.width(), gdi::textWidth(text, prefix), 3);
        Rect underlined = inked(picture, kBlack, {0, underline, 200, underline + 1});
        if (prefix) {
            EXPECT_EQ(underlined.left, 0);
            EXPECT_EQ(underlined.right, nWidth);
        } else {
            EXPECT_TRUE(underlined.empty());
        }
    }
}

// ---------------------------------------------------------------- rectangles and frames

struct ShapeCase {
    const char* name;
    LONG style;
    gdi::Colour edge;
    // The colour of the one-pixel ring at the edge, and the colour expected inside it.
    gdi::Colour inside;
};

void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class StaticShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(StaticShape, FillsOrFramesItsRectangle) {
    const ShapeCase& c = GetParam();
    // Over a red window, seen with a pixel of the window all round; a shape shows no text.
    Surface withMargin;
    // A 40 × 30 static at (20, 20). The picture is taken with a one-pixel margin of the window, so
    // it is 42 × 32.
    Options options{{{"Static", "text is not shown", c.style, 20, 20, 40, 30, kStatic}},
                    kLook,
                    {},
                    [&](Session& s) { withMargin = pictureOf(s, kStatic, 1); },
                    true};
    control_session::run(options);
    ASSERT_EQ(withMargin.width(), 42);
    for (int x = 0; x < 42; ++x) {
        EXPECT_EQ(withMargin.at(x, 0), kRed) << x;
        EXPECT_EQ(withMargin.at(x, 31), kRed) << x;
    }
    for (int y = 0; y < 32; ++y) {
        EXPECT_EQ(withMargin.at(0, y), kRed) << y;
        EXPECT_EQ(withMargin.at(41, y), kRed) << y;
    }
    Rect edge{1, 1, 41, 31};
    // A one-pixel ring around 40 × 30 pixels holds 2 × 40 + 2 × 28 = 136 pixels.
    int edgePixels = 2 * 40 + 2 * 28;
    Rect inside{2, 2, 40, 30};
    // Subtracting the inside count leaves only the ring's pixels of the edge colour. This works
    // for rectangles too, whose inside is the same colour. Inside the frames the red window shows
    // through.
    EXPECT_EQ(count(withMargin, c.edge, edge) - count(withMargin, c.edge, inside), edgePixels);
    EXPECT_EQ(count(withMargin, c.inside, inside), 38 * 28);
}

INSTANTIATE_TEST_SUITE_P(
    Static, StaticShape,
    testing::Values(ShapeCase{"black frame", SS_BLACKFRAME, kBlack, kRed},
                    ShapeCase{"grey frame", SS_GRAYFRAME, kDarkGrey, kRed},
                    ShapeCase{"white frame", SS_WHITEFRAME, kWhite, kRed},
                    ShapeCase{"black rectangle", SS_BLACKRECT, kBlack, kBlack},
                    ShapeCase{"grey rectangle", SS_GRAYRECT, kDarkGrey, kDarkGrey},
                    ShapeCase{"white rectangle", SS_WHITERECT, kWhite, kWhite}),
    [](const testing::TestParamInfo<ShapeCase>& info) {
        return control_session::testName(info.param.name);
    });

// ---------------------------------------------------------------- icons

TEST(Static, IconStaticShowsItsIconAtItsOwnSize) {
    Surface picture;
    RECT rect{};
    HICON shown = 0, loaded = 0;
    const res::IconImage* image = nullptr;
    // As a dialog template gives it: the icon's name as its text, in dialog units too small.
    Options options{
        {{"Static", "HUT", SS_ICON, 20, 20, 16, 16, kStatic}}, kLook, {}, [&](Session& s) {
            picture = pictureOf(s, kStatic);
            GetWindowRect(s[kStatic], &rect);
            shown = static_cast<HICON>(SendMessage(s[kStatic], STM_GETICON, 0, 0));
            loaded = LoadIcon(user::find(s.window)->instance, "HUT");
            // The loaded icon's pixels, each a palette index or kTransparent. These are compared
            // pixel by pixel with the picture.
            image = res::iconImage(loaded);
        }};
    control_session::run(options);
    ASSERT_NE(loaded, 0);
    EXPECT_EQ(shown, loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(rect.right - rect.left, image->width);
    EXPECT_EQ(rect.bottom - rect.top, image->height);
    ASSERT_EQ(picture.width(), image->width);
    int painted = 0;
    for (int y = 0; y < image->height; ++y)
        for (int x = 0; x < image->width; ++x) {
            std::uint8_t index = image->at(x, y);
            // Transparent pixels show the static's white background, and every other pixel shows
            // its palette colour.
            gdi::Colour expected = index == res::kTransparent ? kWhite : res::kVgaPalette[index];
            EXPECT_EQ(picture.at(x, y), expected) << x << "," << y;
            painted += index != res::kTransparent;
        }
    // More than 100 opaque pixels shows that the comparison covered a real image rather than an
    // almost empty one.
    EXPECT_GT(painted, 100);
}

TEST(Static, SetIconChangesTheIconAndGivesTheOldOne) {
    HICON previous = 0, hut = 0;
    Surface picture;
    int look = 0;
    control_session::run(
        {{{"Static", "HUT", SS_ICON, 20, 20, 16, 16, kStatic}}, kLook + kLook, {}, [&](Session& s) {
             if (look++ == 0) {
                 hut = static_cast<HICON>(SendMessage(s[kStatic], STM_GETICON, 0, 0));
                 // Setting a null icon answers the icon it replaces. Afterwards the static paints
                 // nothing over its white.
                 previous = static_cast<HICON>(SendMessage(s[kStatic], STM_SETICON, 0, 0));
                 return;
             }
             picture = pictureOf(s, kStatic);
         }});
    EXPECT_NE(hut, 0);
    EXPECT_EQ(previous, hut);
    ASSERT_GT(picture.width(), 0);
    EXPECT_EQ(count(picture, kWhite), picture.width() * picture.height());
}

// ---------------------------------------------------------------- changes

struct ChangeCase {
    const char* name;
    control_session::Hook change;
    const char* text;  // what shows afterwards ...
    gdi::Colour colour;  // ... in this colour
};

void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.name; }

class StaticChange : public testing::TestWithParam<ChangeCase> {};

// The first hook call takes the picture with "Before" and then makes the change. The second call's
// picture must show only the new text, in the expected colour, with none of the other colour. For
// the empty text, the expected width is that of "", within 3 pixels.
TEST_P(StaticChange, ShowsAtOnce) {
    const ChangeCase& c = GetParam();
    std::vector<Surface> pictures;
    control_session::run({{{"Static", "Before", SS_LEFT, 10, 10, 200, 16, kStatic}},
                          kLook + kLook,
                          {},
                          [&](Session& s) {
                              pictures.push_back(pictureOf(s, kStatic));
                              if (pictures.size() == 1) c.change(s);
                          }});
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NEAR(inked(pictures[0], kBlack).width(), gdi::textWidth("Before"), 3);
    const Surface& after = pictures[1];
    // Black text must leave no dark grey, and the disabled static's dark grey text must leave no
    // black.
    gdi::Colour other = c.colour == kBlack ? kDarkGrey : kBlack;
    EXPECT_EQ(count(after, other), 0);
    EXPECT_NEAR(inked(after, c.colour).width(), gdi::textWidth(c.text), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Static, StaticChange,
    testing::Values(
        ChangeCase{"new text", [](Session& s) { SetWindowText(s[kStatic], "After a change"); },
                   "After a change", kBlack},
        ChangeCase{"no text", [](Session& s) { SetWindowText(s[kStatic], ""); }, "", kBlack},
        ChangeCase{"disabled", [](Session& s) { EnableWindow(s[kStatic], FALSE); }, "Before",
                   kDarkGrey}),
    [](const testing::TestParamInfo<ChangeCase>& info) {
        return control_session::testName(info.param.name);
    });

// ---------------------------------------------------------------- the mouse goes through

constexpr WORD kCover = 8;
constexpr WORD kBox = 5;

struct ThroughCase {
    const char* name;
    control_session::Control cover;  // made first, so above the check box
    // A point in the window's client area.
    POINT click;                     // in the window's client area
    // The ids of the controls the click must reach, and the client-area points at which the window
    // itself must be pressed.
    std::vector<WORD> clicked;
    std::vector<POINT> windowPresses;
};

void PrintTo(const ThroughCase& c, std::ostream* os) { *os << c.name; }

class ClickThrough : public testing::TestWithParam<ThroughCase> {};

TEST_P(ClickThrough, ReachesWhatLiesBeneath) {
    const ThroughCase& c = GetParam();
    LRESULT code = 0;
    // The check box spans (20, 60) to (170, 80) under a cover spanning (10, 40) to (210, 140). A
    // click at (30, 70) lies in both and must reach the check box. A click at (100, 120) lies only
    // in the cover and must reach the window at that same point.
    Session session = control_session::run(
        {{c.cover, {"Button", "&Check", BS_AUTOCHECKBOX, 20, 60, 150, 20, kBox}},
         "click LBUTTON " + at(c.click.x, c.click.y) + "\n" + kLook,
         {},
         [&](Session& s) { code = SendMessage(s[kCover], WM_GETDLGCODE, 0, 0); }});
    EXPECT_EQ(session.clicked(), c.clicked);
    ASSERT_EQ(session.windowPresses.size(), c.windowPresses.size());
    for (size_t i = 0; i < c.windowPresses.size(); ++i) {
        EXPECT_EQ(session.windowPresses[i].x, c.windowPresses[i].x);
        EXPECT_EQ(session.windowPresses[i].y, c.windowPresses[i].y);
    }
    // What only labels is passed over by the dialog keyboard, too.
    EXPECT_EQ(code, DLGC_STATIC);
}

// Every cover has the same rectangle, so the cases differ only in what kind of control lies on
// top.
const control_session::Control kGroupCover{"Button", "&Group", BS_GROUPBOX, 10,
                                           40,       200,      100,         kCover};
const control_session::Control kTextCover{"Static", "Some text", SS_LEFT, 10, 40, 200, 100, kCover};
const control_session::Control kFrameCover{"Static", "", SS_BLACKFRAME, 10, 40, 200, 100, kCover};

INSTANTIATE_TEST_SUITE_P(
    Static, ClickThrough,
    testing::Values(ThroughCase{"group box over a check box", kGroupCover, {30, 70}, {kBox}, {}},
                    ThroughCase{"static text over a check box", kTextCover, {30, 70}, {kBox}, {}},
                    ThroughCase{"frame over a check box", kFrameCover, {30, 70}, {kBox}, {}},
                    ThroughCase{"inside a group box", kGroupCover, {100, 120}, {}, {{100, 120}}},
                    ThroughCase{"on static text", kTextCover, {100, 120}, {}, {{100, 120}}}),
    [](const testing::TestParamInfo<ThroughCase>& info) {
        return control_session::testName(info.param.name);
    });

}  // namespace
