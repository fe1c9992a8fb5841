// A line of text from anywhere (a menu title, a window title, a field) laid
// out and drawn: fallback fonts, shaping and the bidirectional algorithm on
// any characters.  Every character gets a place within the line, the caret
// edges are one more than the characters, and drawing stays in its surface.
//
// The first byte chooses the display scale and how the rest is read: as the
// bytes a program holds (UTF-8, else Windows-1252), or three bytes a code
// point, which reaches every script, mark and control quickly.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/gdi/display_scale.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/text/font.h"

namespace {

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "text_layout_fuzz: %s\n", what);
    std::abort();
}

// Longer lines only repeat what shorter ones find, more slowly: each new
// character a font lacks is a question to fontconfig.
constexpr std::size_t kMostCharacters = 96;

std::u32string codePoints(const std::uint8_t* data, std::size_t size) {
    std::u32string text;
    for (std::size_t i = 0; i + 3 <= size && text.size() < kMostCharacters; i += 3) {
        char32_t code = (static_cast<char32_t>(data[i]) << 16 | static_cast<char32_t>(data[i + 1]) << 8 |
                         data[i + 2]) % 0x110000;
        if (code >= 0xD800 && code <= 0xDFFF) code = 0xFFFD;
        text.push_back(code);
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    int scale = (data[0] & 1) ? 2 : 1;
    std::u32string text;
    if (data[0] & 2) {
        text = codePoints(data + 1, size - 1);
    } else {
        text = gdi::decodeText(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
        if (text.size() > kMostCharacters) text.resize(kMostCharacters);
    }
    gdi::setDisplayScale(scale);
    const gdi::Font& font = gdi::Font::forScale(scale);
    int width = font.width(text);
    require(width >= 0, "a negative width");
    auto places = font.places(text);
    require(places.size() == text.size(), "a character without a place");
    for (const auto& place : places) {
        require(place.left <= place.right, "a place ends before it starts");
        require(place.left >= 0 && place.right <= width, "a place outside the line");
    }
    require(gdi::layoutEdges(text).size() == text.size() + 1, "caret edges do not match the text");
    require(gdi::layoutSpans(text).size() == text.size(), "spans do not match the text");

    gdi::Surface surface(64, 12, 0xFFFFFF);
    gdi::Rect clip = surface.deviceBounds();
    font.draw(surface, clip, -width / 2, -4, text, 0);
    font.draw(surface, clip, 3, 2, text, 0);
    return 0;
}
