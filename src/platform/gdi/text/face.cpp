#include "platform/gdi/text/face.h"

#include <fcntl.h>
#include <ft2build.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H

#include <cerrno>

#include "platform/gdi/text/text_libraries.h"

namespace gdi::text {

namespace {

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

}  // namespace

// A font file is read as FreeType asks for its tables rather than mapped: a
// mapping makes the kernel map the 64 KiB around every page touched, some 250
// KiB of the System face's file for the few tables used, where reading holds
// only the ones FreeType keeps (the character map, the glyph locations and
// the hinting programs), about 45 KiB.
struct Face::File {
    FT_StreamRec stream{};
};

std::unique_ptr<Face> Face::open(FT_Library library, const std::string& path, int index,
                                 unsigned pixelSize) {
    if (!library) return nullptr;
    int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        close(descriptor);
        return nullptr;
    }
    auto file = std::make_unique<File>();
    FT_StreamRec& stream = file->stream;
    stream.size = static_cast<unsigned long>(status.st_size);
    stream.descriptor.value = descriptor;
    stream.read = readFontFile;
    stream.close = closeFontFile;
    FT_Open_Args arguments{};
    arguments.flags = FT_OPEN_STREAM;
    arguments.stream = &stream;
    FT_Face face = nullptr;
    // On failure FreeType has closed the stream already.
    if (FT_Open_Face(library, &arguments, index, &face) != 0) return nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) != 0) {
        FT_Done_Face(face);
        return nullptr;
    }
    return std::unique_ptr<Face>(new Face(face, std::move(file)));
}

Face::Face(FT_Face face, std::unique_ptr<File> file) : face_(face), file_(std::move(file)) {}

Face::~Face() {
    if (shaper_) shaping()->fontDestroy(shaper_);
    FT_Done_Face(face_);
}

unsigned Face::glyphIndex(char32_t character) const { return FT_Get_Char_Index(face_, character); }

const Glyph& Face::glyph(unsigned index) const {
    auto found = glyphs_.find(index);
    if (found != glyphs_.end()) return found->second;
    Glyph glyph;
    // Outlines only: a fallback font's embedded bitmaps come in grey formats
    // of their own, at sizes of their own.
    if (FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) == 0) {
        FT_GlyphSlot slot = face_->glyph;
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
                bool on = false;
                if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                    on = (line[column / 8] & (0x80 >> (column % 8))) != 0;
                else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY)
                    on = line[column] >= 0x80;
                glyph.ink[static_cast<size_t>(row * glyph.width + column)] = on;
            }
        }
    }
    return glyphs_.emplace(index, std::move(glyph)).first->second;
}

hb_font_t* Face::shaper() const {
    if (shaper_) return shaper_;
    const Shaping* harfbuzz = shaping();
    if (!harfbuzz) return nullptr;
    shaper_ = harfbuzz->fontCreate(face_);
    // Advances as the glyphs are drawn: hinted for black and white.
    harfbuzz->fontSetLoadFlags(shaper_, FT_LOAD_TARGET_MONO);
    return shaper_;
}

}  // namespace gdi::text
