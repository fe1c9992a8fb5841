#include "platform/gdi/font.h"

#include <fcntl.h>
#include <ft2build.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cerrno>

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

FT_Library libraryOf(void* p) { return static_cast<FT_Library>(p); }
FT_Face faceOf(void* p) { return static_cast<FT_Face>(p); }

// FreeType asks for a seek as a read of nothing, and wants 0 for success then.
unsigned long readFontFile(FT_Stream stream, unsigned long offset, unsigned char* buffer,
                           unsigned long count) {
    if (count == 0) return offset <= stream->size ? 0 : 1;
    int descriptor = static_cast<int>(stream->descriptor.value);
    unsigned long done = 0;
    while (done < count) {
        ssize_t got =
            pread(descriptor, buffer + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<unsigned long>(got);
    }
    return done;
}

void closeFontFile(FT_Stream stream) {
    close(static_cast<int>(stream->descriptor.value));
    stream->descriptor.value = -1;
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
    std::vector<int> edges{0};
    int drawn = 0;
    for (char32_t character : text) {
        drawn += font.width(character);
        edges.push_back(toLogical(drawn, scale));
    }
    return edges;
}

std::vector<CharacterSpan> layoutSpans(std::u32string_view text) {
    std::vector<int> edges = layoutEdges(text);
    std::vector<CharacterSpan> spans;
    for (size_t i = 0; i < text.size(); ++i) spans.push_back({edges[i], edges[i + 1], false});
    return spans;
}

// The font file is read as FreeType asks for its tables rather than mapped: a
// mapping makes the kernel map the 64 KiB around every page touched, some 250
// KiB of this file for the few tables used, where reading holds only the ones
// FreeType keeps (the character map, the glyph locations and the hinting
// programs), about 45 KiB.
struct Font::File {
    FT_StreamRec stream{};
};

Font::Font(int scale) {
    // Without the face, cells of the usual size at this scale.
    metrics_.height *= scale;
    metrics_.ascent *= scale;
    metrics_.descent *= scale;
    metrics_.averageCharWidth *= scale;
    metrics_.maxCharWidth *= scale;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return;
    library_ = library;
    int descriptor = open(kFontFile, O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        close(descriptor);
        return;
    }
    file_ = std::make_unique<File>();
    FT_StreamRec& stream = file_->stream;
    stream.size = static_cast<unsigned long>(status.st_size);
    stream.descriptor.value = descriptor;
    stream.read = readFontFile;
    stream.close = closeFontFile;
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &stream;
    FT_Face face = nullptr;
    // On failure FreeType has closed the stream already.
    if (FT_Open_Face(library, &arguments, 0, &face) != 0) return;
    const Size& size = sizeFor(scale);
    if (FT_Set_Pixel_Sizes(face, 0, size.pixelSize) != 0) {
        FT_Done_Face(face);
        return;
    }
    face_ = face;
    int ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
    int descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
    int spare = std::max(size.cellHeight - ascent - descent, 0);
    metrics_.ascent = ascent + (spare + 1) / 2;
    metrics_.descent = descent + spare / 2;
    metrics_.height = metrics_.ascent + metrics_.descent;
    // A proportional raster font's header gave the width of its "X" as its
    // average, GDI reported that, and the dialog manager made its horizontal
    // base unit of the System font's: 8 pixels on VGA, with 16 for its height.
    metrics_.averageCharWidth = width(U'X');
    metrics_.maxCharWidth = static_cast<int>((face->size->metrics.max_advance + 63) >> 6);
}

Font::~Font() {
    if (face_) FT_Done_Face(faceOf(face_));
    if (library_) FT_Done_FreeType(libraryOf(library_));
}

const Font::Glyph& Font::glyph(char32_t character) const {
    auto found = glyphs_.find(character);
    if (found != glyphs_.end()) return found->second;
    Glyph glyph;
    glyph.advance = metrics_.averageCharWidth;
    FT_Face face = faceOf(face_);
    if (face && FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) == 0) {
        FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        glyph.left = slot->bitmap_left;
        glyph.top = slot->bitmap_top;
        glyph.width = static_cast<int>(bitmap.width);
        glyph.height = static_cast<int>(bitmap.rows);
        glyph.ink.resize(static_cast<size_t>(glyph.width) * static_cast<size_t>(glyph.height));
        for (int row = 0; row < glyph.height; ++row) {
            const unsigned char* line = bitmap.buffer + static_cast<long>(row) * bitmap.pitch;
            for (int column = 0; column < glyph.width; ++column) {
                bool on = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                              ? (line[column / 8] & (0x80 >> (column % 8))) != 0
                              : line[column] >= 0x80;
                glyph.ink[static_cast<size_t>(row * glyph.width + column)] = on;
            }
        }
    }
    return glyphs_.emplace(character, std::move(glyph)).first->second;
}

int Font::width(char32_t character) const { return glyph(character).advance; }

int Font::width(std::u32string_view text) const {
    int total = 0;
    for (char32_t character : text) total += width(character);
    return total;
}

void Font::draw(Surface& surface, const Rect& clip, int x, int y, std::u32string_view text,
                Colour colour) const {
    Rect area = intersect(clip, surface.deviceBounds());
    int baseline = y + metrics_.ascent;
    for (char32_t character : text) {
        const Glyph& g = glyph(character);
        for (int row = 0; row < g.height; ++row)
            for (int column = 0; column < g.width; ++column) {
                if (!g.ink[static_cast<size_t>(row * g.width + column)]) continue;
                int px = x + g.left + column;
                int py = baseline - g.top + row;
                if (area.contains(px, py)) surface.setDevice(px, py, colour);
            }
        x += g.advance;
    }
}

}  // namespace gdi
