// The text of a one-line edit field and its selection, without a window.
//
// Text is 8-bit bytes and positions fall between bytes.  A character is what the
// screen shows: one UTF-8 sequence when the whole text is valid UTF-8, otherwise
// one byte (Windows-1252), so that the caret never stops inside a character.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace user::controls {

// Where each shown character of `bytes` starts.
std::vector<size_t> characterStarts(std::string_view bytes);

// The longest part of `bytes` from its start, at most `most` bytes long, that
// ends between two of its characters.
std::string_view cutToCharacters(std::string_view bytes, size_t most);

class EditText {
public:
    const std::string& bytes() const { return bytes_; }
    size_t length() const { return bytes_.size(); }

    // The selection runs from the anchor, where it began, to the caret.
    size_t caret() const { return caret_; }
    size_t anchor() const { return anchor_; }
    size_t selectionStart() const { return std::min(anchor_, caret_); }
    size_t selectionEnd() const { return std::max(anchor_, caret_); }
    bool hasSelection() const { return anchor_ != caret_; }
    std::string_view selected() const;

    // New text, with the caret at its start.
    void setText(std::string text);
    // Positions beyond the end mean the end.
    void select(size_t anchor, size_t caret);
    // Moves the caret; `extend` keeps the anchor where it is.
    void moveCaret(size_t to, bool extend);
    // The selection becomes `with`, and the caret follows it.
    void replaceSelection(std::string_view with);

    size_t nextCharacter(size_t from) const;
    size_t previousCharacter(size_t from) const;
    // Words are runs of anything but blanks: these stop where one starts.
    size_t nextWord(size_t from) const;
    size_t previousWord(size_t from) const;
    // The word, or the run of blanks, that the character at `position` is part of.
    std::pair<size_t, size_t> wordAt(size_t position) const;

private:
    bool isBlankAt(size_t position) const;
    // Whether characters are UTF-8 sequences rather than single bytes.
    bool multiByte() const;

    std::string bytes_;
    size_t anchor_ = 0;
    size_t caret_ = 0;
};

}  // namespace user::controls
