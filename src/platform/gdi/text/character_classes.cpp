#include "platform/gdi/text/character_classes.h"

#include <cstddef>

namespace gdi::text {

namespace {

struct Range {
    char32_t first;
    char32_t last;
};

template <std::size_t N>
bool within(const Range (&ranges)[N], char32_t character) {
    for (const Range& range : ranges)
        if (character >= range.first && character <= range.last) return true;
    return false;
}

constexpr Range kDirectional[] = {
    {0x0590, 0x08FF},    // Hebrew, Arabic, Syriac, Thaana, NKo, Samaritan, Mandaic
    {0x200E, 0x200F},    // left-to-right and right-to-left marks
    {0x202A, 0x202E},    // embeddings and overrides
    {0x2066, 0x2069},    // isolates
    {0xFB1D, 0xFDFF},    // Hebrew and Arabic presentation forms
    {0xFE70, 0xFEFF},
    {0x10800, 0x10FFF},  // historic right-to-left scripts
    {0x1E800, 0x1EFFF},
};

// What a line of these alone can be drawn from without a shaper: each
// character one glyph, whatever its neighbours.
constexpr Range kSimple[] = {
    {0x0000, 0x02FF},    // Latin
    {0x0370, 0x0482},    // Greek, Cyrillic (not its combining marks)
    {0x048A, 0x052F},
    {0x1E00, 0x1FFF},    // Latin and Greek extended
    {0x2010, 0x2027},    // punctuation
    {0x2030, 0x205E},
    {0x2070, 0x20CF},    // super- and subscripts, currency
    {0x2100, 0x2BFF},    // letter-like symbols, arrows, maths, boxes, shapes
    {0x2E80, 0x2FFF},    // CJK radicals
    {0x3000, 0x3098},    // CJK punctuation, Hiragana (not its combining marks)
    {0x309B, 0x9FFF},    // Katakana, CJK ideographs
    {0xAC00, 0xD7A3},    // Hangul syllables
    {0xF900, 0xFAFF},    // CJK compatibility ideographs
    {0xFF00, 0xFFEF},    // full- and half-width forms
    {0x1F000, 0x1F1E5},  // game pieces, enclosed letters
    {0x1F200, 0x1F3FA},  // pictographs, up to the skin tones
    {0x1F400, 0x1FAFF},
    {0x20000, 0x3FFFF},  // CJK extensions
};

}  // namespace

bool changesDirection(char32_t character) {
    return character >= 0x0590 && within(kDirectional, character);
}

bool needsShaping(char32_t character) {
    if (character < 0x0300) return false;
    return !within(kSimple, character);
}

}  // namespace gdi::text
