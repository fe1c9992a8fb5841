// Text in any script: characters the System face lacks come from another
// installed font, joining scripts are shaped and right-to-left text reads
// right to left.  A menu of every script the import writes is kept as a
// golden image; the layout beneath it is checked line by line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/gdi/png.h"
#include "platform/gdi/text/font.h"
#include "platform/test_program.h"
#include "support/golden.h"
#include "support/session.h"

using testing_support::TemporaryDirectory;
using test_program::state;

namespace {

const char* const kLines[] = {
    "&日本語のメニュー",       // Japanese
    "中文菜单",               // Chinese
    "قائمة البرامج",          // Arabic: joined, right to left
    "תפריט",                  // Hebrew
    "हिन्दी क्षेत्र",              // Hindi: conjuncts and vowel signs
    "Ελληνικά",               // Greek
    "&Русский",               // Cyrillic
    "abc עברית 123",          // mixed directions
    "Rocket 🚀",              // an emoji
};

std::optional<gdi::Surface> photographMenu() {
    TemporaryDirectory windows;
    TemporaryDirectory out;
    std::string file = out.file("menu.png");
    test_program::run("start\nscreenshot " + file + " menu\ndismiss\n", windows.path(),
                      [](HWND window) {
                          state().onMessage = [](HWND hwnd, UINT message, WPARAM,
                                                 LPARAM) -> std::optional<LRESULT> {
                              if (message != WM_USER) return std::nullopt;
                              HMENU menu = CreatePopupMenu();
                              UINT id = 100;
                              for (const char* line : kLines) AppendMenu(menu, MF_STRING, ++id, line);
                              TrackPopupMenu(menu, 0, 20, 20, 0, hwnd, nullptr);
                              DestroyMenu(menu);
                              return 0;
                          };
                          PostMessage(window, WM_USER, 0, 0);
                      });
    return gdi::readPng(file);
}

TEST(EveryScript, MenuMatchesTheGoldenImage) {
    auto picture = photographMenu();
    ASSERT_TRUE(picture);
    testing_support::expectMatchesGolden(*picture, "menu-every-script");
}

std::u32string decoded(const char* utf8) { return gdi::decodeText(utf8); }

// The device pixels of a line that are ink, drawn alone, row by row.
std::vector<bool> inkOf(const std::u32string& text) {
    const gdi::Font& font = gdi::Font::system();
    int width = std::max(font.width(text), 1);
    gdi::Surface surface(width + 8, font.metrics().height, 0xFFFFFF);
    font.draw(surface, surface.deviceBounds(), 4, 0, text, 0);
    std::vector<bool> ink;
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x) ink.push_back(surface.at(x, y) == 0);
    return ink;
}

TEST(EveryScript, CharactersTheSystemFaceLacksAreNotItsMissingBox) {
    // The System face draws the same box for every character it lacks; a
    // character found in another font is drawn otherwise, and two different
    // ones differently.
    std::u32string box = U"\U000F0000";  // private use: no font has it
    std::vector<bool> boxInk = inkOf(box);
    for (const char* text : {"日", "本", "क", "🚀"}) {
        std::vector<bool> ink = inkOf(decoded(text));
        EXPECT_GT(std::count(ink.begin(), ink.end(), true), 10) << text;
        EXPECT_NE(ink, boxInk) << text;
    }
    EXPECT_NE(inkOf(decoded("日")), inkOf(decoded("本")));
}

struct Directions {
    const char* text;
    bool lineRightToLeft;
    // For each character in order, '<' when it shows left of the next one,
    // '>' when right of it.  Between a right-to-left word and digits after
    // it, a space goes with the word: "abc עבר 12" shows as "abc 12 רבע".
    const char* leftOfNext;
};

class LineDirections : public ::testing::TestWithParam<Directions> {};

TEST_P(LineDirections, CharactersStandWhereTheyRead) {
    const Directions& line = GetParam();
    std::u32string text = decoded(line.text);
    const gdi::Font& font = gdi::Font::system();
    std::vector<gdi::text::Place> places = font.places(text);
    ASSERT_EQ(places.size(), text.size());
    EXPECT_EQ(font.rightToLeft(text), line.lineRightToLeft);
    std::string order(line.leftOfNext);
    ASSERT_EQ(order.size() + 1, text.size());
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (order[i] == '<') {
            EXPECT_LE(places[i].right, places[i + 1].left) << i;
        } else {
            EXPECT_GE(places[i].left, places[i + 1].right) << i;
        }
    }
    for (const auto& place : places) {
        EXPECT_GE(place.left, 0);
        EXPECT_LE(place.right, font.width(text));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LineDirections,
    ::testing::Values(Directions{"abc", false, "<<"},
                      Directions{"שלום", true, ">>>"},
                      Directions{"abc עבר 12", false, "<<<<>>>><"},
                      Directions{"עבר abc", true, ">>>><<"},
                      Directions{"(עבר)", true, ">>>>"}));

TEST(EveryScript, ArabicLettersJoin) {
    // Joined, a letter takes another form than alone: the word is not its
    // letters drawn one after another.
    std::u32string word = decoded("سلم");
    const gdi::Font& font = gdi::Font::system();
    int apart = 0;
    for (char32_t letter : word) apart += font.width(std::u32string(1, letter));
    EXPECT_NE(font.width(word), apart);
    EXPECT_TRUE(font.rightToLeft(word));
}

TEST(EveryScript, LatinNeverReachesTheShaper) {
    // A Latin line is its characters' advances added up, as it always was:
    // no kerning, no fallback, the same pixels.
    std::u32string text = U"AVAWAY Tivor, 1234 \u00E9\u00FC";
    const gdi::Font& font = gdi::Font::system();
    int sum = 0;
    for (char32_t character : text) sum += font.width(std::u32string(1, character));
    EXPECT_EQ(font.width(text), sum);
    EXPECT_FALSE(font.rightToLeft(text));
}

// Whether any of the three text libraries is loaded into this process.
bool textLibrariesLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("libharfbuzz") != std::string::npos || line.find("libfribidi") != std::string::npos ||
            line.find("libfontconfig") != std::string::npos)
            return true;
    return false;
}

TEST(EveryScript, LatinMenusNeverLoadTheTextLibraries) {
    // In a fresh process (the test binary run again for this test alone), as
    // at Tivor's start: Latin text drawn and measured loads none of them; the
    // first Japanese character does.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto drawLatinThenJapanese = [] {
        // Control characters (a pasted tab, an undefined Windows-1252 byte)
        // have no glyph anywhere and are looked for nowhere.
        std::u32string latin =
            U"Tivor Desktop Menu, \u00C9diteur, \u0417\u0430\u043F\u0443\u0441\u043A\t\u0081";
        inkOf(latin);
        bool before = textLibrariesLoaded();
        inkOf(decoded("日"));
        std::exit(!before && textLibrariesLoaded() ? 0 : 1);
    };
    EXPECT_EXIT(drawLatinThenJapanese(), ::testing::ExitedWithCode(0), "");
}

TEST(EveryScript, AnEmptyLineAndLoneMarksAreHarmless) {
    const gdi::Font& font = gdi::Font::system();
    EXPECT_EQ(font.width(U""), 0);
    EXPECT_TRUE(font.places(U"").empty());
    for (std::u32string text : {std::u32string(U"\u0301\u0301"), std::u32string(U"\u200F"),
                                std::u32string(U"\u202E\u202E\u202C"), std::u32string(U"\u200D")}) {
        std::vector<gdi::text::Place> places = font.places(text);
        EXPECT_EQ(places.size(), text.size());
        EXPECT_GE(font.width(text), 0);
    }
    // A letter with three thousand vowel signs is one wide cluster, shared
    // out among its characters within the line.
    std::u32string piled = U"\u0915" + std::u32string(3000, U'\u093E');
    std::vector<gdi::text::Place> places = font.places(piled);
    ASSERT_EQ(places.size(), piled.size());
    for (const auto& place : places) {
        ASSERT_LE(place.left, place.right);
        ASSERT_LE(place.right, font.width(piled));
    }
}

}  // namespace
