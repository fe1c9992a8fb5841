// Drawing: text measured and drawn in the System font, the painter's shapes and
// its clipping, and the Win16 calls a window's paint code makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gdi/text/font.h"
#include "platform/gdi/frame.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/window_picture.h"
#include "platform/gdi/window_surfaces.h"
#include "platform/user/windows/windows.h"
#include "support/session.h"
#include "platform/test_program.h"

using gdi::Colour;
using gdi::Rect;
using gdi::Surface;
using test_program::state;

namespace {

// Tests text measured in the System font, the Painter's fills, lines, frames, bevels, icons and
// text under a clip, and the Win16 drawing calls a program makes. The helpers `count` and `inked`
// reduce a picture to pixel counts and an ink bounding box, which most assertions compare against
// expected numbers. The Win16 tests pass a callback to test_program::run that runs inside the
// started program. Results are recorded in a struct declared outside the callback and checked
// after run returns. The shared `state().onMessage` hook intercepts a window's messages; returning
// nullopt leaves a message to its usual handling.
constexpr Colour kTeal = 0x008080;
constexpr Colour kRed = 0xFF0000;

// Counts over a half-open area: the columns run from left up to but not including right, and the
// rows likewise, so {10, 5, 20, 15} spans 10 by 10 = 100 pixels; the area is not cut to the
// surface here.
int count(const Surface& surface, Colour colour, Rect area) {
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) n += surface.at(x, y) == colour;
    return n;
}

// Counts the whole surface by taking its bounds as the area.
int count(const Surface& surface, Colour colour) { return count(surface, colour, surface.bounds()); }

// The smallest rectangle holding every pixel that is not `background`.
Rect inked(const Surface& surface, Colour background) {
    // Starts inverted, with left at the width and right at 0, so the first ink pixel sets every
    // edge; a surface with no ink returns this inverted box unchanged.
    Rect box{surface.width(), surface.height(), 0, 0};
    for (int y = 0; y < surface.height(); ++y)
        for (int x = 0; x < surface.width(); ++x)
            if (surface.at(x, y) != background) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                // Adding one keeps right and bottom exclusive, the same way count reads a Rect.
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

TEST(SystemFont, MetricsAreThoseOfTheWindowsSystemFont) {
    const auto& font = gdi::Font::system();
    ASSERT_TRUE(font.loaded());
    const auto& m = font.metrics();
    EXPECT_EQ(m.height, 16);
    EXPECT_EQ(m.ascent + m.descent, m.height);
    EXPECT_GT(m.ascent, 2 * m.descent);
    EXPECT_GE(m.averageCharWidth, 6);
    EXPECT_LE(m.averageCharWidth, 8);
    EXPECT_GT(m.maxCharWidth, m.averageCharWidth);
    // As a proportional raster font's header gave it: the width of its "X",
    // which is what dialog units are made of (8 on VGA).
    EXPECT_EQ(m.averageCharWidth, font.width(U"X"));
    EXPECT_EQ(m.averageCharWidth, 8);
}

struct WiderCase {
    const char* narrow;
    const char* wide;
};

class WiderText : public testing::TestWithParam<WiderCase> {};

// Each case must be strictly wider, so the pair "" and "i" also requires the empty string to
// measure less than one narrow letter.
TEST_P(WiderText, MeasuresWider) {
    EXPECT_LT(gdi::textWidth(GetParam().narrow), gdi::textWidth(GetParam().wide));
}

INSTANTIATE_TEST_SUITE_P(Strings, WiderText,
                         testing::Values(WiderCase{"", "i"}, WiderCase{"i", "W"},
                                         WiderCase{"Tivor", "Tivor Desktop"},
                                         WiderCase{"Run", "Run..."},
                                         WiderCase{"ill", "mmm"}));

// Words measured apart add up to the whole line, so a space and its neighbours change nothing in
// the sum: no kerning across them.
TEST(SystemFont, WidthIsTheSumOfItsCharacters) {
    EXPECT_EQ(gdi::textWidth("Exit Windows"),
              gdi::textWidth("Exit") + gdi::textWidth(" ") + gdi::textWidth("Windows"));
}

struct MnemonicCase {
    const char* marked;
    std::u32string shown;
    std::optional<size_t> underlined;
};

class Mnemonics : public testing::TestWithParam<MnemonicCase> {};

// An '&' marks the next character and is not shown, "&&" shows one '&', a trailing '&' disappears,
// and only the first mark underlines; `underlined` indexes the shown text, so "&&&Run" shows
// "&Run" with index 1 on the R.
TEST_P(Mnemonics, MarksAreNotShownAndTheMarkedCharacterIsUnderlined) {
    const auto& c = GetParam();
    gdi::ShownText shown = gdi::shownText(c.marked, true);
    EXPECT_EQ(shown.characters, c.shown);
    EXPECT_EQ(shown.underlined, c.underlined);
    // With mnemonics on, the measured width is that of the shown characters alone, so the marks
    // take no room.
    EXPECT_EQ(gdi::textWidth(c.marked, true), gdi::Font::system().width(c.shown));
    // Without mnemonics the marks are ordinary characters.
    EXPECT_EQ(gdi::shownText(c.marked, false).characters, gdi::decodeText(c.marked));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Mnemonics,
    testing::Values(MnemonicCase{"&File", U"File", 0}, MnemonicCase{"E&xit", U"Exit", 1},
                    MnemonicCase{"Save &As", U"Save As", 5},
                    MnemonicCase{"A&&B", U"A&B", std::nullopt},
                    MnemonicCase{"&&&Run", U"&Run", 1}, MnemonicCase{"End&", U"End", std::nullopt},
                    MnemonicCase{"&One &Two", U"One Two", 0},
                    MnemonicCase{"Plain", U"Plain", std::nullopt}));

struct DecodeCase {
    std::string bytes;
    std::u32string characters;
};

class Decoding : public testing::TestWithParam<DecodeCase> {};

// Bytes that are not valid UTF-8 are read one by one as Windows-1252: a lone "\xE9" gives é, and
// 0x80 gives the euro sign, the same character its three-byte UTF-8 form gives.
TEST_P(Decoding, Utf8WhenValidElseWindows1252) {
    EXPECT_EQ(gdi::decodeText(GetParam().bytes), GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(Bytes, Decoding,
                         testing::Values(DecodeCase{"abc", U"abc"},
                                         DecodeCase{"caf\xC3\xA9", U"caf\u00E9"},
                                         DecodeCase{"caf\xE9", U"caf\u00E9"},
                                         DecodeCase{"\x80 5", U"\u20AC 5"},
                                         DecodeCase{"\xE2\x82\xAC", U"\u20AC"},
                                         DecodeCase{"\xF0\x9F\x8F\xA0", U"\U0001F3E0"}));

TEST(Painter, FillsOnlyInsideItsClip) {
    Surface surface(40, 30, kTeal);
    // The clip {10, 5, 20, 15} holds 100 pixels, so a fill reaching far past the surface on every
    // side must colour exactly those.
    gdi::Painter painter(surface, {10, 5, 20, 15}, 0, 0);
    painter.fillRect({-100, -100, 100, 100}, kRed);
    EXPECT_EQ(count(surface, kRed), 100);
    EXPECT_EQ(count(surface, kRed, {10, 5, 20, 15}), 100);
}

TEST(Painter, DrawsRelativeToItsOriginAndClipsThere) {
    Surface surface(40, 30, kTeal);
    // The origin 5, 5 shifts drawing coordinates while the clip stays in surface coordinates, so
    // the fill of 0..4 lands on 5..9, 4 by 4 = 16 pixels.
    gdi::Painter painter(surface, {5, 5, 25, 25}, 5, 5);
    painter.fillRect({0, 0, 4, 4}, kRed);
    EXPECT_EQ(count(surface, kRed, {5, 5, 9, 9}), 16);
    painter.pixel(-1, -1, kRed);     // falls at 4, 4: outside the clip
    painter.pixel(19, 19, kRed);     // falls at 24, 24: inside
    painter.pixel(20, 20, kRed);     // 25, 25: outside
    EXPECT_EQ(surface.at(4, 4), kTeal);
    EXPECT_EQ(surface.at(24, 24), kRed);
    EXPECT_EQ(surface.at(25, 25), kTeal);
}

TEST(Painter, ClipIsCutToTheSurface) {
    Surface surface(10, 10, kTeal);
    // A clip larger than the surface is cut to it, so the fill covers all 10 by 10 pixels and
    // nothing beyond.
    gdi::Painter painter(surface, {-50, -50, 50, 50}, 0, 0);
    painter.fillRect({-5, -5, 15, 15}, kRed);
    EXPECT_EQ(count(surface, kRed), 100);
    // Only checks that text starting left of the surface is drawn without writing outside it; no
    // pixels are compared.
    painter.text(-3, 5, "Clipped text", 0xFFFFFF);  // must not write outside
    SUCCEED();
}

struct LineCase {
    int x0, y0, x1, y1;
    int pixels;
};

class Lines : public testing::TestWithParam<LineCase> {};

// A line leaves out its end point: 2,3 to 12,3 draws 10 pixels, the diagonals draw as many as
// their longer side, and a zero-length line draws none, so its start pixel stays teal.
TEST_P(Lines, LeaveOutTheirLastPixel) {
    const auto& c = GetParam();
    Surface surface(20, 20, kTeal);
    gdi::Painter painter(surface);
    painter.line(c.x0, c.y0, c.x1, c.y1, kRed);
    EXPECT_EQ(count(surface, kRed), c.pixels);
    EXPECT_EQ(surface.at(c.x0, c.y0), c.pixels ? kRed : kTeal);
    EXPECT_EQ(surface.at(c.x1, c.y1), kTeal);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Lines,
                         testing::Values(LineCase{2, 3, 12, 3, 10}, LineCase{4, 1, 4, 9, 8},
                                         LineCase{12, 3, 2, 3, 10}, LineCase{0, 0, 10, 10, 10},
                                         LineCase{0, 0, 10, 5, 10}, LineCase{5, 5, 5, 5, 0}));

TEST(Painter, FramesAndBevelsAreOnePixelInside) {
    Surface surface(12, 10, kTeal);
    gdi::Painter painter(surface);
    // The frame {1, 1, 11, 9} is 10 by 8 with its border inside the rect: top and bottom rows give
    // 2 * 10, the sides give 2 * (8 - 2), 32 in all, with the interior left teal.
    painter.frameRect({1, 1, 11, 9}, kRed);
    EXPECT_EQ(count(surface, kRed), 2 * 10 + 2 * 6);
    EXPECT_EQ(surface.at(2, 2), kTeal);

    // Raised bevels light the top and left edges white and shade bottom and right dark grey;
    // sunken ones swap the two, and the centre keeps the button's own colour.
    struct { gdi::Bevel kind; Colour topLeft, bottomRight; } bevels[] = {
        {gdi::Bevel::Raised, gdi::kWhite, gdi::kDarkGrey},
        {gdi::Bevel::Sunken, gdi::kDarkGrey, gdi::kWhite},
    };
    for (const auto& b : bevels) {
        Surface button(10, 8, gdi::kLightGrey);
        gdi::Painter(button).bevel({0, 0, 10, 8}, b.kind);
        EXPECT_EQ(button.at(0, 0), b.topLeft);
        EXPECT_EQ(button.at(5, 0), b.topLeft);
        EXPECT_EQ(button.at(0, 4), b.topLeft);
        EXPECT_EQ(button.at(9, 7), b.bottomRight);
        EXPECT_EQ(button.at(9, 3), b.bottomRight);
        EXPECT_EQ(button.at(4, 7), b.bottomRight);
        EXPECT_EQ(button.at(5, 4), gdi::kLightGrey);
    }
}

TEST(Painter, IconsLetTheBackgroundThroughTheirTransparentPixels) {
    // Palette indices: 9 shows as 0xFF0000, 15 as white and 4 as 0x000080, while kTransparent
    // leaves the teal, so 16 - 3 = 13 teal pixels remain.
    res::IconImage icon{2, 2, {9, res::kTransparent, 15, 4}};
    Surface surface(4, 4, kTeal);
    gdi::Painter(surface).drawIcon(icon, 1, 1);
    EXPECT_EQ(surface.at(1, 1), 0xFF0000u);
    EXPECT_EQ(surface.at(2, 1), kTeal);
    EXPECT_EQ(surface.at(1, 2), 0xFFFFFFu);
    EXPECT_EQ(surface.at(2, 2), 0x000080u);
    EXPECT_EQ(count(surface, kTeal), 13);
}

TEST(Painter, TextInksInsideItsCellAndItsWidth) {
    Surface surface(200, 40, kTeal);
    // text returns the advance it drew, which must equal textWidth, and its ink has to stay inside
    // the cell of that width and the font height.
    int width = gdi::Painter(surface).text(10, 10, "Tivor Desktop", 0xFFFFFF);
    EXPECT_EQ(width, gdi::textWidth("Tivor Desktop"));
    Rect box = inked(surface, kTeal);
    EXPECT_GE(box.left, 10);
    EXPECT_LE(box.right, 10 + width);
    EXPECT_GE(box.top, 10);
    EXPECT_LE(box.bottom, 10 + gdi::Font::system().metrics().height);
    // Crisp: only the text's own colour is drawn.
    EXPECT_EQ(count(surface, kTeal) + count(surface, 0xFFFFFF), 200 * 40);
    EXPECT_GT(count(surface, 0xFFFFFF), 60);
}

TEST(Painter, MnemonicUnderlinesItsCharacterOnly) {
    Surface surface(100, 30, kTeal);
    // The underline lies on the row just below the baseline, at ascent + 1, and spans from the
    // width of "E" to that of "Ex", exactly under the x; the loop checks that no other pixel on
    // that row is black.
    gdi::Painter(surface).text(0, 0, "E&xit", 0x000000, true);
    int row = gdi::Font::system().metrics().ascent + 1;
    int from = gdi::textWidth("E");
    int to = gdi::textWidth("Ex");
    for (int x = 0; x < 60; ++x)
        EXPECT_EQ(surface.at(x, row) == 0, x >= from && x < to) << "x " << x;

    Surface plain(100, 30, kTeal);
    gdi::Painter(plain).text(0, 0, "Exit", 0x000000, true);
    EXPECT_EQ(count(plain, 0, {0, row, 100, row + 1}), 0);
}

// ------------------------------------------------------------ the Win16 calls

struct PaintRecord {
    // Colours sampled at client-relative points, in the order of the probe list below; with the
    // other fields, it is filled inside the program's callback and compared after run returns.
    std::vector<Colour> probes;
    DWORD extent = 0;
    RECT calculated{};
    HGDIOBJ firstBrush = 0;
    BOOL deletedStock = TRUE;
    TEXTMETRIC metrics{};
    int paints = 0;
    int erases = 0;
    RECT paintRect{};
    Rect client;
    BOOL drewIcon = FALSE;
    Rect centred;
    int iconInk = 0;
};

TEST(Win16Gdi, AWindowDrawsOnItsOwnSurfaceAndIsPaintedWhenInvalid) {
    PaintRecord record;
    testing_support::TemporaryDirectory windows;
    test_program::run("start\n", windows.path(), [&](HWND window) {
        HDC dc = GetDC(window);
        ASSERT_NE(dc, 0);
        RECT black{0, 0, 10, 10};
        FillRect(dc, &black, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        RECT redRect{20, 0, 30, 10};
        FillRect(dc, &redRect, red);
        // SelectObject returns the brush it replaces, which is checked to be the white stock brush
        // a new DC starts with.
        record.firstBrush = SelectObject(dc, red);
        HPEN bluePen = CreatePen(PS_SOLID, 1, RGB(0, 0, 255));
        SelectObject(dc, bluePen);
        // Outlined with the blue pen and filled with the selected red brush; the outline covers
        // 40..49, so the probe at 49, 9 is blue and the one at 45, 5 is red.
        Rectangle(dc, 40, 0, 50, 10);
        MoveTo(dc, 0, 20);
        LineTo(dc, 30, 20);
        // The result packs the width into the low word and the height into the high word.
        record.extent = GetTextExtent(dc, "Tivor", 5);
        record.calculated = {60, 30, 60, 30};
        // With left equal to right and top equal to bottom, DT_CALCRECT grows the rect to the
        // text's size; "&Run" is measured as "Run".
        DrawText(dc, "&Run", -1, &record.calculated, DT_CALCRECT | DT_SINGLELINE);
        GetTextMetrics(dc, &record.metrics);
        // Deleting a stock object is refused and returns FALSE, so the stock brush stays usable.
        record.deletedStock = DeleteObject(GetStockObject(BLACK_BRUSH));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(255, 0, 0));
        RECT band{0, 40, 192, 70};
        DrawText(dc, "Cen&tred", -1, &band, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        // The icon is loaded by the name "HUT" from the window's own instance.
        record.drewIcon = DrawIcon(dc, 150, 0, LoadIcon(user::find(window)->instance, "HUT"));
        ReleaseDC(window, dc);
        DeleteObject(red);
        DeleteObject(bluePen);

        // The window's surface is 200 by 100 and includes the frame and caption, so every probe
        // below is offset by the client area's corner.
        const gdi::Surface* surface = gdi::existingWindowSurface(window);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->width(), 200);
        EXPECT_EQ(surface->height(), 100);
        // The program paints inside the frame and caption the system draws.
        Rect client = gdi::clientArea(*user::find(window));
        record.client = client;
        Surface bandPicture = surface->crop({client.left, client.top + 40, client.left + 192,
                                      client.top + 70});
        record.centred = inked(bandPicture, 0xFFFFFF);
        Surface iconArea = surface->crop({client.left + 150, client.top, client.left + 182,
                                          client.top + 32});
        // Counts the pixels in the icon's 32 by 32 area that are not the white background.
        record.iconInk = 32 * 32 - count(iconArea, 0xFFFFFF);
        // The last probe, at 30, 20, is the line's end point and stays white because a line leaves
        // out its last pixel.
        for (auto [x, y] : {std::pair{5, 5}, {15, 5}, {25, 5}, {40, 0}, {45, 5}, {49, 9},
                            {10, 20}, {30, 20}})
            record.probes.push_back(surface->at(client.left + x, client.top + y));

        state().onMessage = [&record](HWND hwnd, UINT message, WPARAM,
                                      LPARAM) -> std::optional<LRESULT> {
            if (message == WM_ERASEBKGND) ++record.erases;
            if (message != WM_PAINT) return std::nullopt;
            ++record.paints;
            PAINTSTRUCT paint;
            BeginPaint(hwnd, &paint);
            record.paintRect = paint.rcPaint;
            EndPaint(hwnd, &paint);
            return 0;
        };
        // Showing the window asked for all of it to be painted; start from nothing.
        ValidateRect(window, nullptr);
        RECT part{1, 2, 3, 4};
        // The first part asks for erasing and the second does not; the test expects the two to be
        // merged into one paint covering {1, 2, 7, 8} and one erase.
        InvalidateRect(window, &part, TRUE);
        RECT other{5, 6, 7, 8};
        InvalidateRect(window, &other, FALSE);
    });
    std::vector<Colour> expected{0x000000, 0xFFFFFF, 0xFF0000, 0x0000FF,
                                 0xFF0000, 0x0000FF, 0x0000FF, 0xFFFFFF};
    EXPECT_EQ(record.probes, expected);
    // Centred both ways in its band, marks not shown but the mnemonic underlined.
    EXPECT_LE(std::abs(record.centred.left - (192 - record.centred.right)), 2);
    EXPECT_LE(std::abs(record.centred.top - (30 - record.centred.bottom)), 3);
    // Ink can be up to 2 pixels narrower than the advance because glyphs may leave blank columns
    // at their sides.
    EXPECT_LE(record.centred.width(), gdi::textWidth("Centred"));
    EXPECT_GE(record.centred.width(), gdi::textWidth("Centred") - 2);
    EXPECT_TRUE(record.drewIcon);
    EXPECT_GT(record.iconInk, 100);
    // A thick frame of 4 and a caption of 18 with its line below.
    EXPECT_EQ(record.client.left, 4);
    // The top is 4 for the frame plus 19, which is the caption of 18 and its line below.
    EXPECT_EQ(record.client.top, 4 + 19);
    EXPECT_EQ(record.client.right, 200 - 4);
    EXPECT_EQ(record.client.bottom, 100 - 4);
    EXPECT_EQ(LOWORD(record.extent), gdi::textWidth("Tivor"));
    EXPECT_EQ(HIWORD(record.extent), 16);
    EXPECT_EQ(record.calculated.right, 60 + gdi::textWidth("Run"));
    EXPECT_EQ(record.calculated.bottom, 30 + 16);
    EXPECT_EQ(record.firstBrush, GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(record.deletedStock, FALSE);
    EXPECT_EQ(record.metrics.tmHeight, 16);
    EXPECT_EQ(record.metrics.tmAscent + record.metrics.tmDescent, 16);
    EXPECT_EQ(record.metrics.tmAveCharWidth, gdi::Font::system().metrics().averageCharWidth);
    // One paint for both invalid parts, covering both, and then no more.
    EXPECT_EQ(record.paints, 1);
    EXPECT_EQ(record.erases, 1);
    EXPECT_EQ(record.paintRect.left, 1);
    EXPECT_EQ(record.paintRect.top, 2);
    EXPECT_EQ(record.paintRect.right, 7);
    EXPECT_EQ(record.paintRect.bottom, 8);
}

// What a window's picture is made of tells whether it would come out as it did:
// each change a person could see alters it, and reading it again without one
// does not.
TEST(WindowPictureState, ChangesWithWhatThePictureShows) {
    struct Change {
        const char* what;
        void (*make)(HWND);
    };
    // Static so that the capture-less change functions can share it: "given a title in its bar"
    // appends to the bar the change before it created, so the order of kChanges matters.
    static HMENU bar = 0;
    static const Change kChanges[] = {
        {"drawn into", [](HWND w) {
             HDC dc = GetDC(w);
             RECT corner{0, 0, 5, 5};
             FillRect(dc, &corner, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
             ReleaseDC(w, dc);
         }},
        {"moved", [](HWND w) { SetWindowPos(w, 0, 120, 130, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
        {"resized", [](HWND w) { MoveWindow(w, 120, 130, 220, 110, TRUE); }},
        {"retitled", [](HWND w) { SetWindowText(w, "Another title"); }},
        {"given a menu bar", [](HWND w) { bar = CreateMenu(); SetMenu(w, bar); }},
        {"given a title in its bar", [](HWND) { AppendMenu(bar, MF_STRING, 1, "&File"); }},
        {"minimized", [](HWND w) { ShowWindow(w, SW_MINIMIZE); }},
        {"retitled under its icon", [](HWND w) { SetWindowText(w, "An icon"); }},
    };
    testing_support::TemporaryDirectory windows;
    test_program::run("start\n", windows.path(), [&](HWND window) {
        for (const Change& change : kChanges) {
            auto before = gdi::pictureState(window);
            ASSERT_TRUE(before) << change.what;
            // WM_NULL changes nothing visible, so the state read after it must equal the one read
            // before.
            SendMessage(window, WM_NULL, 0, 0);
            EXPECT_EQ(gdi::pictureState(window), before) << "before " << change.what;
            change.make(window);
            EXPECT_NE(gdi::pictureState(window), before) << change.what;
        }
        // A hidden window has no picture state at all.
        ShowWindow(window, SW_HIDE);
        EXPECT_FALSE(gdi::pictureState(window));
    });
}

// A minimized window is shown as its icon: what its program paints meanwhile
// is kept nowhere, and once restored it is painted whole again, children too,
// even those its own painting leaves alone.
TEST(Win16Gdi, AMinimizedWindowKeepsNoPictureAndIsPaintedWholeWhenRestored) {
    struct {
        bool pictureWhileMinimized = true;
        RECT painted{};
        Colour inside = 0;
        Colour inChild = 0;
    } record;
    testing_support::TemporaryDirectory windows;
    test_program::run("start\n", windows.path(), [&](HWND window) {
        // WS_CLIPCHILDREN keeps the parent's red fill off the child, so the child's black is only
        // there if it is painted again on restore.
        SetWindowLong(window, GWL_STYLE, GetWindowLong(window, GWL_STYLE) | WS_CLIPCHILDREN);
        // The black static sits at 100..120 by 10..30 in client coordinates, so the probe at 110,
        // 20 falls inside it.
        HWND child = CreateWindow("Static", "", WS_CHILD | WS_VISIBLE | SS_BLACKRECT, 100, 10, 20,
                                  20, window, 0, user::find(window)->instance, nullptr);
        ASSERT_NE(child, 0);
        state().onMessage = [&record](HWND hwnd, UINT message, WPARAM,
                                      LPARAM) -> std::optional<LRESULT> {
            if (message != WM_PAINT) return std::nullopt;
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(hwnd, &paint);
            record.painted = paint.rcPaint;
            HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
            FillRect(dc, &paint.rcPaint, red);
            DeleteObject(red);
            EndPaint(hwnd, &paint);
            return 0;
        };
        ShowWindow(window, SW_MINIMIZE);
        UpdateWindow(window);
        record.pictureWhileMinimized = gdi::existingWindowSurface(window) != nullptr;
        // Cleared after minimizing so that the rect checked later can only come from the paint
        // made on restore.
        record.painted = {};
        ShowWindow(window, SW_RESTORE);
        UpdateWindow(window);
        const gdi::Surface* surface = gdi::existingWindowSurface(window);
        ASSERT_NE(surface, nullptr);
        Rect client = gdi::clientArea(*user::find(window));
        record.inside = surface->at(client.left + 5, client.top + 5);
        record.inChild = surface->at(client.left + 110, client.top + 20);
    });
    EXPECT_FALSE(record.pictureWhileMinimized);
    // All of the client area, 192 by 73 inside the frame and caption.
    EXPECT_EQ(record.painted.left, 0);
    EXPECT_EQ(record.painted.top, 0);
    EXPECT_GE(record.painted.right, 192);
    EXPECT_GE(record.painted.bottom, 73);
    EXPECT_EQ(record.inside, kRed);
    EXPECT_EQ(record.inChild, 0x000000u) << "the child is drawn again over its parent";
}

}  // namespace
