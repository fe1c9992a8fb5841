// Icons drawn as text pixel maps: the program's own icon reads as the picture
// it is meant to be, and a map someone got wrong is refused with the line to
// look at.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>

#include "platform/res/icon_map.h"

namespace {

using res::IconImage;
using res::IconMapError;
using res::IconMapFault;
using res::kTransparent;

// Palette indices as colourByName is checked to return them below: black 0, red 9, green 10, dark
// green 2, blue 12 and navy 4.
constexpr std::uint8_t kBlack = 0;
constexpr std::uint8_t kRed = 9;
constexpr std::uint8_t kGreen = 10;
constexpr std::uint8_t kDarkGreen = 2;
constexpr std::uint8_t kBlue = 12;
constexpr std::uint8_t kDarkBlue = 4;

// Reads the whole file in binary mode, so any CR bytes reach the parser unchanged. If the file is
// missing, the failure is recorded but the test goes on, and the empty string that results is
// refused by parseIconMap, as the "empty text" case below shows.
std::string hutIconText() {
    std::ifstream file(std::string(TVR_SOURCE_DIR) + "/src/resources/hut.icon", std::ios::binary);
    EXPECT_TRUE(file) << "hut.icon is missing";
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Demands a 32 by 32 picture through IconSize, so a hut of another size fails here instead of in
// every test. On an error it records the message and returns a default IconImage, which is why
// each test asserts the width before calling at().
IconImage parsedHut() {
    res::IconMapResult result = res::parseIconMap(hutIconText(), res::IconSize{32, 32});
    if (auto* error = std::get_if<IconMapError>(&result)) {
        ADD_FAILURE() << error->message;
        return {};
    }
    // Taking the variant as an rvalue moves the image out of it rather than copying its pixel
    // vector.
    return std::get<IconImage>(std::move(result));
}

// How many pixels of the given colour lie in the rectangle, ends included.
int countIn(const IconImage& image, int left, int top, int right, int bottom, std::uint8_t colour) {
    // With the ends included, countIn(image, 0, 0, 31, 7, c) visits 32 × 8 = 256 pixels.
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (image.at(x, y) == colour) ++count;
    return count;
}

TEST(IconMapHut, IsAThirtyTwoPixelSquare) {
    IconImage hut = parsedHut();
    ASSERT_EQ(hut.width, 32);
    ASSERT_EQ(hut.height, 32);
    // Pixels are held one entry per pixel, row after row, so a 32 by 32 icon has 1024 of them.
    EXPECT_EQ(hut.pixels.size(), 32u * 32u);
}

TEST(IconMapHut, SkyIsTransparent) {
    IconImage hut = parsedHut();
    ASSERT_EQ(hut.width, 32);
    EXPECT_EQ(hut.at(0, 0), kTransparent);
    EXPECT_EQ(hut.at(31, 0), kTransparent);
    // The top quarter is sky with a few birds and fronds in it, and never blue.
    const int sky = countIn(hut, 0, 0, 31, 7, kTransparent);
    // More than half of the 256 pixels in rows 0 to 7 must be transparent, which means at least
    // 129.
    EXPECT_GT(sky, 32 * 8 / 2);
    // Blue and navy are barred only from rows 0 to 3, a narrower band than the one the
    // transparency count uses.
    EXPECT_EQ(countIn(hut, 0, 0, 31, 3, kBlue), 0);
    EXPECT_EQ(countIn(hut, 0, 0, 31, 3, kDarkBlue), 0);
}

TEST(IconMapHut, BirdsAreDarkStrokesInTheSky) {
    IconImage hut = parsedHut();
    ASSERT_EQ(hut.width, 32);
    // Right of the palm and above the roof's eaves, only birds are dark.
    EXPECT_GE(countIn(hut, 14, 0, 31, 3, kBlack), 3 * 3);
}

TEST(IconMapHut, RoofIsRedAndBlueOutlinedInBlack) {
    IconImage hut = parsedHut();
    ASSERT_EQ(hut.width, 32);
    // The roof stands right of the middle, between the birds and the walls.
    const int red = countIn(hut, 12, 4, 31, 16, kRed);
    const int blue = countIn(hut, 12, 4, 31, 16, kBlue);
    EXPECT_GE(red, 20);
    EXPECT_GE(blue, 20);
    EXPECT_GE(countIn(hut, 12, 4, 31, 16, kBlack), 20);
    // One colour does not swamp the other.
    EXPECT_LT(red, 2 * blue);
    EXPECT_LT(blue, 2 * red);
}

TEST(IconMapHut, StandsOnGreenGroundAboveBlueWater) {
    IconImage hut = parsedHut();
    ASSERT_EQ(hut.width, 32);
    // Both greens count as ground: together they must cover over 64 of the 128 pixels in rows 24
    // to 27.
    const int ground = countIn(hut, 0, 24, 31, 27, kGreen) + countIn(hut, 0, 24, 31, 27, kDarkGreen);
    EXPECT_GT(ground, 32 * 4 / 2);
    // Rows 28 to 31 may hold no transparent pixel, and blue must fill over 64 of their 128 pixels.
    EXPECT_EQ(countIn(hut, 0, 28, 31, 31, kTransparent), 0);
    EXPECT_GT(countIn(hut, 0, 28, 31, 31, kBlue), 32 * 4 / 2);
    // The bottom row is water from edge to edge, ripples aside.
    EXPECT_EQ(countIn(hut, 0, 31, 31, 31, kGreen), 0);
}

TEST(IconMapHut, PalmGrowsOnTheLeft) {
    IconImage hut = parsedHut();
    ASSERT_EQ(hut.width, 32);
    // Green fronds high up on the left, where the roof is not.
    EXPECT_GE(countIn(hut, 0, 0, 11, 12, kGreen), 15);
    EXPECT_EQ(countIn(hut, 0, 0, 11, 12, kRed), 0);
}

// A small valid map that the malformed cases below each break in one place.
std::string smallMap(std::string rows = "RB\nBR\n") {
    return "# two by two\nR = red\nB = blue\n. = transparent\n" + rows;
}

TEST(IconMap, ReadsPaletteIndicesAndTransparency) {
    // A blank line between legend and picture is allowed, and colour names ignore case ("Black").
    // With no size given, the dimensions come from the rows: 3 wide by 2 high, with at(x, y)
    // taking the column first.
    auto result = res::parseIconMap("# tiny\nR = red\nk = Black\n. = transparent\n\nR.k\n.kR\n");
    // The streamed message is evaluated only when the assertion fails, so std::get<IconMapError>
    // is reached only when the result does hold an error.
    ASSERT_TRUE(std::holds_alternative<IconImage>(result))
        << std::get<IconMapError>(result).message;
    const IconImage& image = std::get<IconImage>(result);
    EXPECT_EQ(image.width, 3);
    EXPECT_EQ(image.height, 2);
    EXPECT_EQ(image.at(0, 0), kRed);
    EXPECT_EQ(image.at(1, 0), kTransparent);
    EXPECT_EQ(image.at(2, 0), kBlack);
    EXPECT_EQ(image.at(2, 1), kRed);
}

TEST(IconMap, AcceptsCrLfAndTrailingBlankLines) {
    // A CR before each LF and trailing empty lines, whether CRLF or bare LF, are dropped, so this
    // still reads as a 2 by 2 picture.
    auto result = res::parseIconMap("R = red\r\nB = blue\r\nRB\r\nBR\r\n\r\n\n");
    ASSERT_TRUE(std::holds_alternative<IconImage>(result))
        << std::get<IconMapError>(result).message;
    EXPECT_EQ(std::get<IconImage>(result).width, 2);
    EXPECT_EQ(std::get<IconImage>(result).height, 2);
    EXPECT_EQ(std::get<IconImage>(result).at(1, 0), kBlue);
}

TEST(IconMap, NamesEachColourAsPeopleSayIt) {
    struct Name {
        const char* name;
        std::uint8_t index;
    };
    // Case and doubled inner spaces are ignored ("WHITE", "Dark  Grey"), and synonyms share an
    // index: olive and dark yellow are both 3, grey and gray both 7.
    const Name names[] = {
        {"black", 0},        {"dark red", 1},    {"dark green", 2},  {"olive", 3},
        {"dark yellow", 3},  {"navy", 4},        {"dark magenta", 5}, {"teal", 6},
        {"light grey", 7},   {"light gray", 7},  {"Dark  Grey", 8},  {"red", 9},
        {"green", 10},       {"yellow", 11},     {"blue", 12},       {"magenta", 13},
        {"cyan", 14},        {"WHITE", 15},      {"transparent", kTransparent},
    };
    for (const Name& n : names) EXPECT_EQ(res::colourByName(n.name), n.index) << n.name;
    // A bare "grey", words run together as in "darkred", and the empty string all give no colour.
    EXPECT_EQ(res::colourByName("grey"), std::nullopt);
    EXPECT_EQ(res::colourByName("darkred"), std::nullopt);
    EXPECT_EQ(res::colourByName(""), std::nullopt);
}

TEST(IconMap, PaletteIsTheStandardSixteen) {
    // Entries are 0xRRGGBB values; for example, index 9 (kRed) is 0xFF0000 and index 12 (kBlue) is
    // 0x0000FF.
    EXPECT_EQ(res::kVgaPalette[0], 0x000000u);
    EXPECT_EQ(res::kVgaPalette[kDarkBlue], 0x000080u);
    EXPECT_EQ(res::kVgaPalette[7], 0xC0C0C0u);
    EXPECT_EQ(res::kVgaPalette[8], 0x808080u);
    EXPECT_EQ(res::kVgaPalette[kRed], 0xFF0000u);
    EXPECT_EQ(res::kVgaPalette[kGreen], 0x00FF00u);
    EXPECT_EQ(res::kVgaPalette[kBlue], 0x0000FFu);
    EXPECT_EQ(res::kVgaPalette[15], 0xFFFFFFu);
}

// One refusal case: a label for failure output, the text to parse, the fault expected, and the
// 1-based line it must name.
struct Malformed {
    const char* what;
    std::string text;
    IconMapFault fault;
    std::size_t line;
};

// Ends every row with a newline, so rowsOf(2, "RB") gives "RB\nRB\n".
std::string rowsOf(int count, const std::string& row) {
    std::string rows;
    for (int i = 0; i < count; ++i) rows += row + "\n";
    return rows;
}

TEST(IconMap, RefusesMalformedMapsNamingTheLine) {
    const Malformed cases[] = {
        {"unknown colour", "R = red\nB = bleu\nRB\n", IconMapFault::BadLegend, 2},
        {"no colour", "R = red\nB =\nRB\n", IconMapFault::BadLegend, 2},
        {"two characters", "RR = red\nRR\n", IconMapFault::BadLegend, 1},
        {"no character", "R = red\n= blue\nR\n", IconMapFault::BadLegend, 2},
        {"'=' as a colour", "R = red\n= = red\nR\n", IconMapFault::BadLegend, 2},
        {"character is a word", "Roof = red\nR\n", IconMapFault::BadLegend, 1},
        {"character given twice", "R = red\nR = blue\nR\n", IconMapFault::BadLegend, 2},
        {"legend among the rows", smallMap("RB\nX = red\n"), IconMapFault::BadLegend, 6},
        {"character not in the legend", smallMap("RB\nBG\n"), IconMapFault::UnknownCharacter, 6},
        {"blank inside a row", smallMap("R B\nBRB\n"), IconMapFault::UnknownCharacter, 5},
        {"control character", smallMap(std::string("R\x01\nBR\n")), IconMapFault::UnknownCharacter, 5},
        {"row too long", smallMap("RB\nBRB\n"), IconMapFault::WrongLineLength, 6},
        {"row too short", smallMap("RB\nB\n"), IconMapFault::WrongLineLength, 6},
        {"row wider than any icon", "R = red\n" + std::string(65, 'R') + "\n",
         IconMapFault::WrongLineLength, 2},
        {"no rows", "R = red\nB = blue\n", IconMapFault::WrongLineCount, 3},
        {"empty text", "", IconMapFault::WrongLineCount, 1},
        {"taller than any icon", "R = red\n" + rowsOf(65, "R"), IconMapFault::WrongLineCount, 66},
        {"text after the picture", smallMap("RB\nBR\n\nRB\n"), IconMapFault::TextAfterPicture, 8},
    };
    // Each case must fail with the expected fault and line number, and its message must also
    // contain "line N".
    for (const Malformed& c : cases) {
        auto result = res::parseIconMap(c.text);
        ASSERT_TRUE(std::holds_alternative<IconMapError>(result)) << c.what;
        const IconMapError& error = std::get<IconMapError>(result);
        EXPECT_EQ(error.fault, c.fault) << c.what << ": " << error.message;
        EXPECT_EQ(error.line, c.line) << c.what << ": " << error.message;
        EXPECT_NE(error.message.find("line " + std::to_string(c.line)), std::string::npos)
            << c.what << ": " << error.message;
    }
}

TEST(IconMap, RefusesAPictureOfAnotherSizeThanRequired) {
    const Malformed cases[] = {
        {"too few rows", smallMap(rowsOf(3, "RBRB")), IconMapFault::WrongLineCount, 8},
        {"too many rows", smallMap(rowsOf(5, "RBRB")), IconMapFault::WrongLineCount, 9},
        {"rows too narrow", smallMap(rowsOf(4, "RBR")), IconMapFault::WrongLineLength, 5},
        {"rows too wide", smallMap(rowsOf(4, "RBRBR")), IconMapFault::WrongLineLength, 5},
    };
    for (const Malformed& c : cases) {
        auto result = res::parseIconMap(c.text, res::IconSize{4, 4});
        ASSERT_TRUE(std::holds_alternative<IconMapError>(result)) << c.what;
        const IconMapError& error = std::get<IconMapError>(result);
        EXPECT_EQ(error.fault, c.fault) << c.what << ": " << error.message;
        EXPECT_EQ(error.line, c.line) << c.what << ": " << error.message;
    }
    // Rows that match the required size exactly are accepted.
    auto exact = res::parseIconMap(smallMap(rowsOf(4, "RBRB")), res::IconSize{4, 4});
    EXPECT_TRUE(std::holds_alternative<IconImage>(exact));
    // No picture is empty or larger than an icon can be.
    EXPECT_TRUE(std::holds_alternative<IconMapError>(
        res::parseIconMap(smallMap(), res::IconSize{0, 0})));
    EXPECT_TRUE(std::holds_alternative<IconMapError>(
        res::parseIconMap("R = red\n" + rowsOf(65, std::string(65, 'R')), res::IconSize{65, 65})));
}

TEST(IconMap, TakesTheLargestIconButNoLarger) {
    const std::string legend = "R = red\n";
    // 64 rows of 64 give 4096 pixels; one row more is refused.
    auto largest = res::parseIconMap(legend + rowsOf(64, std::string(64, 'R')));
    ASSERT_TRUE(std::holds_alternative<IconImage>(largest));
    EXPECT_EQ(std::get<IconImage>(largest).pixels.size(), 64u * 64u);
    EXPECT_TRUE(std::holds_alternative<IconMapError>(
        res::parseIconMap(legend + rowsOf(65, std::string(64, 'R')))));
}

}  // namespace
