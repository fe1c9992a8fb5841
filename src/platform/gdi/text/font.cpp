#include "platform/gdi/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "platform/gdi/text/character_classes.h"
#include "platform/gdi/text/fallback_fonts.h"
#include "platform/machine/journal_entry.h"

namespace gdi {

namespace {

constexpr char kFontFile[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
// At 11 pixels the letters are as wide as the System font's, about 7 pixels on
// average; the cell is then made as tall as that font's, with the spare rows
// split above and below, so that lines are spaced as Windows spaced them.  At
// scale 2 the face is rendered at twice the size into a cell twice as tall.
struct Size {
    FT_UInt pixelSize;
    int cellHeight;
};
constexpr Size kSizes[] = {{11, 16}, {22, 32}};

const Size& sizeFor(int scale) { return kSizes[scale == 2 ? 1 : 0]; }

// Up to whole logical pixels: what is drawn fits in what layout measures.
int toLogical(int devicePixels, int scale) { return (devicePixels + scale - 1) / scale; }

// Lines laid out by the shaper are kept for when they are drawn or measured
// again; a menu of a thousand lines is redrawn whole at every scroll.  All are
// let go once they hold this many characters (some 40 bytes each), so that a
// long field edited key by key does not pile up its every state.
constexpr size_t kKeptCharacters = 64 * 1024;

// A line every character of which is one glyph, left to right.  Latin comes
// first, and is looked at no further.
bool simple(std::u32string_view text) {
    return std::none_of(text.begin(), text.end(), [](char32_t character) {
        return character >= 0x300 &&
               (text::needsShaping(character) || text::changesDirection(character));
    });
}

// The sequence is already valid UTF-8 (bytesToUtf8 made sure).
std::u32string decodeUtf8(std::string_view utf8) {
    std::u32string result;
    for (size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t code = length == 1 ? byte : byte & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + static_cast<size_t>(k) < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
        result.push_back(code);
        i += static_cast<size_t>(length);
    }
    return result;
}

}  // namespace

std::u32string decodeText(std::string_view bytes) { return decodeUtf8(host::bytesToUtf8(bytes)); }

const Font& Font::system() {
    static const Font font(1);
    return font;
}

const Font& Font::forScale(int scale) {
    if (scale != 2) return system();
    static const Font font(2);
    return font;
}

int layoutWidth(std::u32string_view text) {
    int scale = displayScale();
    return toLogical(Font::forScale(scale).width(text), scale);
}

std::vector<int> layoutEdges(std::u32string_view text) {
    int scale = displayScale();
    const Font& font = Font::forScale(scale);
    std::vector<text::Place> places = font.places(text);
    std::vector<int> edges;
    for (const text::Place& place : places)
        edges.push_back(toLogical(place.rightToLeft ? place.right : place.left, scale));
    // The end of a line is its right end, or its left when it reads right to left.
    int end = font.rightToLeft(text) ? 0 : font.width(text);
    edges.push_back(toLogical(end, scale));
    return edges;
}

std::vector<CharacterSpan> layoutSpans(std::u32string_view text) {
    int scale = displayScale();
    std::vector<CharacterSpan> spans;
    for (const text::Place& place : Font::forScale(scale).places(text))
        spans.push_back({toLogical(place.left, scale), toLogical(place.right, scale), place.rightToLeft});
    return spans;
}

Font::Font(int scale) {
    // Without the face, cells of the usual size at this scale.
    metrics_.height *= scale;
    metrics_.ascent *= scale;
    metrics_.descent *= scale;
    metrics_.averageCharWidth *= scale;
    metrics_.maxCharWidth *= scale;
    blank_.advance = metrics_.averageCharWidth;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    library_ = library;
    const Size& size = sizeFor(scale);
    pixelSize_ = size.pixelSize;
    primary_ = text::Face::open(library, kFontFile, 0, pixelSize_);
    if (!primary_) return;
    FT_Face face = primary_->freetype();
    int ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    int descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    int spare = std::max(size.cellHeight - ascent - descent, 0);
    metrics_.ascent = ascent + (spare + 1) / 2;
    metrics_.descent = descent + spare / 2;
    metrics_.height = metrics_.ascent + metrics_.descent;
    // A proportional raster font's header gave the width of its "X" as its
    // average, GDI reported that, and the dialog manager made its horizontal
    // base unit of the System font's: 8 pixels on VGA, with 16 for its height.
    metrics_.averageCharWidth = width(U"X");
    metrics_.maxCharWidth = static_cast<int>((face->size->metrics.max_advance + 63) >> 6);
}

Font::~Font() {
    // The faces go before the library that made them.
    lines_.clear();
    fallbacks_.clear();
    primary_.reset();
    if (library_) FT_Done_FreeType(library_);
}

const text::Face& Font::faceFor(char32_t character) const {
    if (primary_->glyphIndex(character) != 0) return *primary_;
    // Control characters have no glyph anywhere: no font is looked for.
    if (character < 0x20 || (character >= 0x7F && character < 0xA0)) return *primary_;
    auto known = faces_.find(character);
    if (known != faces_.end()) return *known->second;
    const text::Face* face = nullptr;
    for (const auto& fallback : fallbacks_)
        if (fallback->glyphIndex(character) != 0) {
            face = fallback.get();
            break;
        }
    // fontconfig is asked only for what no face opened so far has.
    if (!face) {
        if (auto file = text::fontWith(character)) {
            std::string key = file->path + '\n' + std::to_string(file->index);
            auto opened = fallbackFiles_.find(key);
            if (opened != fallbackFiles_.end()) {
                face = opened->second;
            } else if (auto fallback = text::Face::open(library_, file->path, file->index, pixelSize_)) {
                face = fallback.get();
                fallbacks_.push_back(std::move(fallback));
                fallbackFiles_[key] = face;
            }
            if (face && face->glyphIndex(character) == 0) face = nullptr;
        }
    }
    if (!face) face = primary_.get();
    faces_[character] = face;
    return *face;
}

const text::Glyph& Font::glyph(char32_t character) const {
    if (!primary_) return blank_;
    // Latin-1, most of what is ever drawn, straight from a table.
    if (character < latin1_.size() && latin1_[character]) return *latin1_[character];
    auto found = glyphs_.find(character);
    if (found != glyphs_.end()) return *found->second;
    const text::Face& face = faceFor(character);
    const text::Glyph& glyph = face.glyph(face.glyphIndex(character));
    if (character < latin1_.size())
        latin1_[character] = &glyph;
    else
        glyphs_.emplace(character, &glyph);
    return glyph;
}

const text::LineLayout& Font::shaped(std::u32string_view text) const {
    auto found = lines_.find(text);
    if (found != lines_.end()) return found->second;
    if (keptCharacters_ + text.size() > kKeptCharacters) {
        lines_.clear();
        keptCharacters_ = 0;
    }
    keptCharacters_ += text.size();
    text::LineLayout line =
        text::layOutLine(text, [this](char32_t character) -> const text::Face& { return faceFor(character); });
    return lines_.emplace(std::u32string(text), std::move(line)).first->second;
}

int Font::width(std::u32string_view text) const {
    if (primary_ && !simple(text)) return shaped(text).width;
    int total = 0;
    for (char32_t character : text) total += glyph(character).advance;
    return total;
}

std::vector<text::Place> Font::places(std::u32string_view text) const {
    if (primary_ && !simple(text)) return shaped(text).places;
    std::vector<text::Place> places;
    int x = 0;
    for (char32_t character : text) {
        int advance = glyph(character).advance;
        places.push_back({x, x + advance, false});
        x += advance;
    }
    return places;
}

bool Font::rightToLeft(std::u32string_view text) const {
    return primary_ && !simple(text) && shaped(text).rightToLeft;
}

void Font::draw(Surface& surface, const Rect& clip, int x, int y, std::u32string_view text,
                Colour colour) const {
    Rect area = intersect(clip, surface.deviceBounds());
    int baseline = y + metrics_.ascent;
    auto drawGlyph = [&](const text::Glyph& g, int left, int rise) {
        for (int row = 0; row < g.height; ++row)
            for (int column = 0; column < g.width; ++column) {
                if (!g.ink[static_cast<size_t>(row * g.width + column)]) continue;
                int px = left + g.left + column;
                int py = baseline - rise - g.top + row;
                if (area.contains(px, py)) surface.setDevice(px, py, colour);
            }
    };
    if (primary_ && !simple(text)) {
        for (const text::PlacedGlyph& placed : shaped(text).glyphs)
            drawGlyph(*placed.glyph, x + placed.x, placed.rise);
        return;
    }
    for (char32_t character : text) {
        const text::Glyph& g = glyph(character);
        drawGlyph(g, x, 0);
        x += g.advance;
    }
}

}  // namespace gdi
