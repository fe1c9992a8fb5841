// A line of text as it is drawn: its glyphs, left to right as they show, and
// where each of its characters landed.  Lines that need shaping or the
// bidirectional algorithm are laid out here; the rest glyph by glyph.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/gdi/text/face.h"

namespace gdi::text {

// All in device pixels from the line's left end and its baseline.
struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    int x = 0;
    int rise = 0;  // up from the baseline, for marks set above or below
};

struct Place {
    int left = 0;
    int right = 0;
    bool rightToLeft = false;
};

struct LineLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<Place> places;  // one a character, in the order of the text
    int width = 0;
    bool rightToLeft = false;   // the paragraph's direction
};

// Lays out a line from the face each character is drawn in (the System face
// or a fallback that has it).
LineLayout layOutLine(std::u32string_view text,
                      const std::function<const Face&(char32_t)>& faceFor);

}  // namespace gdi::text
