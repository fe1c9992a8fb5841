// Drawing at scale 2: whatever is drawn in logical pixels (rectangles, frames,
// lines, bevels, icons, copies) comes out as the scale-1 picture with every
// pixel doubled, while text is rendered by the font at twice the size, finer
// than a doubled picture could be, and measured for layout in logical pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gdi/display_scale.h"
#include "platform/gdi/text/font.h"
#include "platform/gdi/painter.h"

using gdi::Colour;
using gdi::Rect;
using gdi::Surface;

namespace {

constexpr Colour kTeal = 0x008080;
constexpr Colour kRed = 0xFF0000;
constexpr Colour kInk = 0x000000;

// The display scale for one test, and back to 1 after it.
class AtScale {
public:
    explicit AtScale(int scale) { gdi::setDisplayScale(scale); }
    ~AtScale() { gdi::setDisplayScale(1); }
};

// What a scale-1 picture looks like with each pixel a 2 by 2 block.
std::vector<Colour> doubled(const Surface& picture) {
    std::vector<Colour> device;
    for (int y = 0; y < 2 * picture.height(); ++y)
        for (int x = 0; x < 2 * picture.width(); ++x) device.push_back(picture.at(x / 2, y / 2));
    return device;
}

// Whether some 2 by 2 block of device pixels holds two colours: what no
// doubled picture has.
bool finerThanLogicalPixels(const Surface& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            Colour corner = picture.atDevice(2 * x, 2 * y);
            if (picture.atDevice(2 * x + 1, 2 * y) != corner ||
                picture.atDevice(2 * x, 2 * y + 1) != corner ||
                picture.atDevice(2 * x + 1, 2 * y + 1) != corner)
                return true;
        }
    return false;
}

// The smallest rectangle of device pixels holding every one that is not `background`.
Rect inkedDevice(const Surface& surface, Colour background) {
    Rect box{surface.deviceWidth(), surface.deviceHeight(), 0, 0};
    for (int y = 0; y < surface.deviceHeight(); ++y)
        for (int x = 0; x < surface.deviceWidth(); ++x)
            if (surface.atDevice(x, y) != background)
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                       std::max(box.bottom, y + 1)};
    return box;
}

struct DrawingCase {
    const char* name;
    std::function<void(Surface&)> draw;
};

void PrintTo(const DrawingCase& c, std::ostream* out) { *out << c.name; }

// A small picture to copy from, made at the same scale as the one drawn on.
Surface sample(int scale) {
    Surface picture(5, 4, kRed, scale);
    picture.fill({1, 1, 4, 3}, kInk);
    picture.set(0, 3, gdi::kWhite);
    return picture;
}

const DrawingCase kDrawings[] = {
    {"FillClippedToThePainter",
     [](Surface& s) { gdi::Painter(s, {3, 2, 15, 11}, 1, 1).fillRect({-5, 0, 30, 4}, kRed); }},
    {"FrameAndBevel",
     [](Surface& s) {
         gdi::Painter painter(s);
         painter.frameRect({1, 1, 17, 11}, kInk);
         painter.bevel({3, 3, 12, 9}, gdi::Bevel::Raised);
     }},
    {"Lines",
     [](Surface& s) {
         gdi::Painter painter(s);
         painter.line(0, 0, 15, 9, kRed);
         painter.line(17, 1, 2, 11, kInk);
     }},
    {"PixelsOutsideTheSurfaceDropped",
     [](Surface& s) {
         gdi::Painter painter(s);
         painter.pixel(-1, 3, kRed);
         painter.pixel(19, 11, kRed);
         painter.pixel(4, 5, kRed);
     }},
    {"IconWithTransparentPixels",
     [](Surface& s) {
         res::IconImage icon{3, 2, {9, res::kTransparent, 15, 4, 0, res::kTransparent}};
         gdi::Painter(s).drawIcon(icon, 6, 7);
     }},
    {"CopyCutAtTheEdge", [](Surface& s) { s.blit(sample(s.scale()), 16, 9); }},
    {"CropThenCopy", [](Surface& s) { s.blit(sample(s.scale()).crop({1, 0, 9, 2}), 2, 2); }},
    {"ResizedKeepsWhatWasDrawn",
     [](Surface& s) {
         s.fill({2, 2, 6, 6}, kRed);
         s.resize(9, 14, kInk);
         s.resize(20, 12, gdi::kWhite);
     }},
};

class LogicalDrawing : public testing::TestWithParam<DrawingCase> {};

TEST_P(LogicalDrawing, AtScaleTwoIsTheScaleOnePictureDoubled) {
    Surface single(20, 12, kTeal, 1);
    Surface twice(20, 12, kTeal, 2);
    GetParam().draw(single);
    GetParam().draw(twice);
    ASSERT_EQ(twice.width(), single.width());
    ASSERT_EQ(twice.deviceWidth(), 2 * single.width());
    ASSERT_EQ(twice.pixels().size(), 4 * single.pixels().size());
    EXPECT_EQ(twice.pixels(), doubled(single));
}

INSTANTIATE_TEST_SUITE_P(Drawings, LogicalDrawing, testing::ValuesIn(kDrawings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayScale, NewSurfacesTakeItAndOnlyTwoCounts) {
    for (int asked : {2, 3, 1, 0}) {
        AtScale scale(asked);
        EXPECT_EQ(Surface(4, 3).scale(), asked == 2 ? 2 : 1) << asked;
    }
}

TEST(TextAtScaleTwo, IsRenderedFinerInsideItsDoubledCell) {
    AtScale scale(2);
    Surface surface(200, 40, kTeal);
    int width = gdi::Painter(surface, surface.bounds(), 5, 5).text(5, 5, "Tivor Desktop", gdi::kWhite);
    EXPECT_EQ(width, gdi::textWidth("Tivor Desktop"));
    Rect box = inkedDevice(surface, kTeal);
    EXPECT_GE(box.left, 2 * 10);
    EXPECT_LE(box.right, 2 * (10 + width));
    EXPECT_GE(box.top, 2 * 10);
    EXPECT_LE(box.bottom, 2 * (10 + gdi::Font::system().metrics().height));
    EXPECT_TRUE(finerThanLogicalPixels(surface));
}

TEST(TextAtScaleTwo, IsClippedToThePainterInDevicePixels) {
    AtScale scale(2);
    Surface surface(100, 30, kTeal);
    gdi::Painter(surface, {10, 0, 30, 30}, 0, 0).text(0, 0, "Windows Windows", kInk);
    Rect box = inkedDevice(surface, kTeal);
    EXPECT_GE(box.left, 20);
    EXPECT_LE(box.right, 60);
    EXPECT_GT(box.width(), 0);
}

// Layout measures a line as the drawing font advances over it, rounded up to
// whole logical pixels, and a caret placed after any part of it stands where
// the line drawn in one piece has got to.
TEST(TextAtScaleTwo, IsMeasuredAsDrawnRoundedUpToLogicalPixels) {
    AtScale scale(2);
    const std::u32string text = U"Illumination of Windows, 1234";
    const gdi::Font& drawing = gdi::Font::forScale(2);
    EXPECT_EQ(gdi::layoutWidth(text), (drawing.width(text) + 1) / 2);
    std::vector<int> edges = gdi::layoutEdges(text);
    ASSERT_EQ(edges.size(), text.size() + 1);
    for (size_t i = 0; i <= text.size(); ++i)
        EXPECT_EQ(edges[i], gdi::layoutWidth(text.substr(0, i))) << i;
    EXPECT_EQ(drawing.metrics().height, 2 * gdi::Font::system().metrics().height);
    // At scale 1 a line is the sum of its characters in the System font.
    gdi::setDisplayScale(1);
    EXPECT_EQ(gdi::layoutWidth(text), gdi::Font::system().width(text));
    edges = gdi::layoutEdges(text);
    for (size_t i = 0; i < text.size(); ++i)
        EXPECT_EQ(edges[i + 1] - edges[i], gdi::Font::system().width(text.substr(i, 1))) << i;
}

TEST(TextAtScaleTwo, MnemonicIsUnderlinedTwoDevicePixelsThick) {
    AtScale scale(2);
    Surface surface(100, 30, kTeal);
    gdi::Painter(surface).text(0, 0, "E&xit", kInk, true);
    const gdi::Font& drawing = gdi::Font::forScale(2);
    int baseline = drawing.metrics().ascent;
    int from = drawing.width(U"E");
    int to = drawing.width(U"Ex");
    for (int row : {baseline + 2, baseline + 3})
        for (int x = 0; x < 120; ++x)
            EXPECT_EQ(surface.atDevice(x, row) == kInk, x >= from && x < to) << "x " << x << " row " << row;
    for (int x = from; x < to; ++x) EXPECT_NE(surface.atDevice(x, baseline + 4), kInk) << "x " << x;
}

}  // namespace
