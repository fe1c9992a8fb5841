// Where to find a character the System face lacks: an installed font that has
// it, as fontconfig ranks them for a bold sans face.
#pragma once

#include <optional>
#include <string>

namespace gdi::text {

struct FontFile {
    std::string path;
    int index = 0;  // the face within the file
};

// The best outline font with the character, or none.  Colour-bitmap fonts are
// passed over: their pictures come at fixed sizes and in colours a black and
// white letter cannot take.
std::optional<FontFile> fontWith(char32_t character);

}  // namespace gdi::text
