// Where the characters of an edit field's text fall on its line, in pixels from
// the start of the text.  Right-to-left characters run leftwards, so places are
// never assumed to grow along the text: each character has its own span.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/text/font.h"
#include "platform/gdi/surface.h"

namespace user::controls {

class TextLayout {
public:
    explicit TextLayout(std::string_view bytes);

    // How far the line reaches from its left end.
    int width() const { return width_; }
    // Where the caret before `position` stands: at the leading edge of the
    // character after it (the right edge of a right-to-left one), or after the
    // last character at the end.  A position inside a character counts as
    // that character's start.
    int xOf(size_t position) const;
    // The position between two characters whose caret stands nearest to x.
    size_t positionNearest(int x) const;
    // Where the character under x starts (the length past the end).
    size_t characterAt(int x) const;
    // Where each character from one position to another shows, one rectangle a
    // character, `top` to `bottom` high; `origin` is where the line's left end is.
    std::vector<gdi::Rect> spansOf(size_t from, size_t to, int origin, int top, int bottom) const;
    // Every character of the line, as it is drawn.
    const std::u32string& characters() const { return characters_; }

private:
    size_t indexOf(size_t position) const;
    int caretBefore(size_t index) const;

    std::u32string characters_;
    std::vector<size_t> starts_;  // each character's first byte, then the length
    std::vector<gdi::CharacterSpan> spans_;
    int width_ = 0;
    int end_ = 0;  // where the caret stands after the last character
};

}  // namespace user::controls
