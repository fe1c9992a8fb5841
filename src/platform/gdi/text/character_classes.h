// Which characters a line can be drawn with one glyph after another for, and
// which need the bidirectional algorithm or a shaper.  A line of only the
// former (Latin, Greek, Cyrillic, CJK, most symbols) skips both.
#pragma once

namespace gdi::text {

// Right-to-left letters, and the marks and controls that change direction.
bool changesDirection(char32_t character);
// Characters whose glyph depends on their neighbours: joining scripts,
// combining marks, Indic and South-East Asian scripts, joiners, variation
// selectors, emoji modifiers and flags.
bool needsShaping(char32_t character);

}  // namespace gdi::text
