// One font file opened at one pixel size: its characters' glyph numbers, and
// each glyph rendered once, in black and white, the way the System font's
// letters have no grey edges.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace gdi::text {

struct Glyph {
    int advance = 0;  // device pixels to the next pen position
    int left = 0;     // from the pen to the bitmap's first column
    int top = 0;      // from the baseline up to the bitmap's first row
    int width = 0;
    int height = 0;
    std::vector<bool> ink;  // row by row
};

class Face {
public:
    // Null when the file cannot be read as a font or sized.
    static std::unique_ptr<Face> open(FT_LibraryRec_* library, const std::string& path, int index,
                                      unsigned pixelSize);
    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    FT_FaceRec_* freetype() const { return face_; }
    // 0, the face's "missing" glyph, when it has none for the character.
    unsigned glyphIndex(char32_t character) const;
    const Glyph& glyph(unsigned index) const;
    // For HarfBuzz, made the first time a line in this face needs shaping;
    // null when HarfBuzz is not installed.
    hb_font_t* shaper() const;

private:
    struct File;
    Face(FT_FaceRec_* face, std::unique_ptr<File> file);

    FT_FaceRec_* face_;
    std::unique_ptr<File> file_;
    mutable std::map<unsigned, Glyph> glyphs_;
    mutable hb_font_t* shaper_ = nullptr;
};

}  // namespace gdi::text
