// The one font everything is written in: a bold sans face, sized and hinted to
// stand in for the Windows 3.1 System font, drawn without grey edges as that
// font was.  Layout reckons with the System font's metrics in logical pixels;
// text is drawn with the same face at the display scale's own size, so that
// at scale 2 the letters are rendered finer, not blown up.
//
// Characters the face lacks are drawn from another installed font that has
// them; lines in scripts that need it are shaped (joined letters, conjuncts,
// combining marks) and laid out right to left where they read so.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/gdi/text/line_layout.h"

struct FT_LibraryRec_;

namespace gdi {

// Program bytes as characters: UTF-8 when they are valid UTF-8, else Windows-1252.
std::u32string decodeText(std::string_view bytes);

struct FontMetrics {
    int height = 16;  // one line, ascent plus descent
    int ascent = 13;  // from the top of a line to its baseline
    int descent = 3;
    int averageCharWidth = 8;
    int maxCharWidth = 14;
};

class Font {
public:
    // The System font, loaded on first use: its metrics size every line, cell
    // and dialog unit.  Without its file every character is an empty cell of
    // the average width, so that layout still works.
    static const Font& system();
    // What text is drawn with on a surface of that scale, in its device pixels:
    // the System font itself at 1, the face at twice the size at 2.
    static const Font& forScale(int scale);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const FontMetrics& metrics() const { return metrics_; }
    bool loaded() const { return primary_ != nullptr; }

    // In the font's own pixels: device pixels of its scale.
    int width(std::u32string_view text) const;
    // Where each character of the line shows, in the order of the text.
    std::vector<text::Place> places(std::u32string_view text) const;
    // Whether the line reads right to left as a whole (its first strong
    // character does).
    bool rightToLeft(std::u32string_view text) const;
    // Draws a line of text with the top of its cell at x, y, in device pixels;
    // pixels outside `clip` (device pixels too) stay.
    void draw(Surface& surface, const Rect& clip, int x, int y, std::u32string_view text,
              Colour colour) const;

private:
    explicit Font(int scale);
    // The glyph a character is drawn with when its line needs no shaping.
    const text::Glyph& glyph(char32_t character) const;
    // The face that has the character: the System face, else the first
    // fallback opened so far that has it, else the one fontconfig finds,
    // else the System face's "missing" box.
    const text::Face& faceFor(char32_t character) const;
    const text::LineLayout& shaped(std::u32string_view text) const;

    FT_LibraryRec_* library_ = nullptr;
    unsigned pixelSize_ = 0;
    std::unique_ptr<text::Face> primary_;
    FontMetrics metrics_;
    text::Glyph blank_;  // every character's, without the face
    mutable std::vector<std::unique_ptr<text::Face>> fallbacks_;
    mutable std::map<std::string, const text::Face*> fallbackFiles_;
    mutable std::map<char32_t, const text::Face*> faces_;
    mutable std::array<const text::Glyph*, 256> latin1_{};
    mutable std::map<char32_t, const text::Glyph*> glyphs_;
    mutable std::map<std::u32string, text::LineLayout, std::less<>> lines_;
    mutable size_t keptCharacters_ = 0;
};

// How wide a line of text is for layout, in logical pixels: as the font of
// the display scale draws it, rounded up, so that what is drawn fits what is
// measured.  At scale 1 these are the System font's widths.
int layoutWidth(std::u32string_view text);
// Where the caret stands before each character of a line, then at its end, in
// logical pixels.  Left to right, these are the layoutWidth of the text
// before each; at scale 2 the halves of device pixels round up at every edge
// rather than for every character, so the line is as wide as when measured
// whole.
std::vector<int> layoutEdges(std::u32string_view text);

// Where each character of a line shows, in the order of the text, in logical
// pixels from the line's left end.  Right-to-left text runs leftwards, so the
// spans of a mixed line are not in ascending order: a selection is drawn span
// by span, and the whole line is drawn once (its letters may join across the
// selection's ends).
struct CharacterSpan {
    int left = 0;
    int right = 0;
    bool rightToLeft = false;  // the caret before it stands at its right edge
};
std::vector<CharacterSpan> layoutSpans(std::u32string_view text);

}  // namespace gdi
