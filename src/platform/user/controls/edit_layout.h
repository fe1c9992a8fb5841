// Where the characters of an edit field's text fall on its line, in pixels from
// the start of the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace user::controls {

class TextLayout {
public:
    explicit TextLayout(std::string_view bytes);

    int width() const { return x_.back(); }
    // A position inside a character counts as that character's start.
    int xOf(size_t position) const;
    // The position between two characters nearest to x.
    size_t positionNearest(int x) const;
    // Where the character under x starts (the length past the end).
    size_t characterAt(int x) const;
    // The characters shown for the bytes from one position to another.
    std::u32string_view shown(size_t from, size_t to) const;

private:
    size_t indexOf(size_t position) const;

    std::u32string characters_;
    std::vector<size_t> starts_;  // each character's first byte, then the length
    std::vector<int> x_;          // each character's left edge, then the width
};

}  // namespace user::controls
