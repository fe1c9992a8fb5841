/*
 * Keeps an edit field's bytes with its anchor and caret, and moves positions by shown characters
 * and by words. Whether a character is one byte or a UTF-8 sequence is decided by decoding the
 * whole text on each call, so one byte that is not valid UTF-8 makes every byte its own character.
 * Word moves and wordAt look only for spaces and tabs, which are never part of a UTF-8 sequence,
 * so they work on bytes either way.
 */
#include "platform/user/controls/edit/edit_text.h"

#include <algorithm>

#include "platform/gdi/text/font.h"

namespace user::controls {

namespace {

// UTF-8 continuation bytes have the form 10xxxxxx; any other byte begins a character.
bool isContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// Text shown as UTF-8 decodes to fewer characters than it has bytes; text shown
// as Windows-1252 (or plain ASCII) to exactly as many.
bool decodesAsMultiByte(std::string_view bytes) {
    return gdi::decodeText(bytes).size() != bytes.size();
}

}  // namespace

std::vector<size_t> characterStarts(std::string_view bytes) {
    std::vector<size_t> starts;
    bool multiByte = decodesAsMultiByte(bytes);
    for (size_t i = 0; i < bytes.size(); ++i)
        if (!multiByte || !isContinuationByte(bytes[i])) starts.push_back(i);
    return starts;
}

std::string_view cutToCharacters(std::string_view bytes, size_t most) {
    if (most >= bytes.size()) return bytes;
    // Backs the cut up to the first byte of the character it falls inside: for a two-byte
    // character and most 1, byte 1 continues it, so nothing is kept.
    if (decodesAsMultiByte(bytes))
        while (most > 0 && isContinuationByte(bytes[most])) --most;
    return bytes.substr(0, most);
}

std::string_view EditText::selected() const {
    return std::string_view(bytes_).substr(selectionStart(), selectionEnd() - selectionStart());
}

void EditText::setText(std::string text) {
    bytes_ = std::move(text);
    anchor_ = caret_ = 0;
}

void EditText::select(size_t anchor, size_t caret) {
    anchor_ = std::min(anchor, length());
    caret_ = std::min(caret, length());
}

void EditText::moveCaret(size_t to, bool extend) {
    caret_ = std::min(to, length());
    if (!extend) anchor_ = caret_;
}

void EditText::replaceSelection(std::string_view with) {
    size_t start = selectionStart();
    bytes_.replace(start, selectionEnd() - start, with);
    // The caret lands just after the inserted bytes with nothing selected; an empty `with` simply
    // deletes the selection.
    anchor_ = caret_ = start + with.size();
}

bool EditText::multiByte() const { return decodesAsMultiByte(bytes_); }

size_t EditText::nextCharacter(size_t from) const {
    if (from >= length()) return length();
    ++from;
    if (multiByte())
        while (from < length() && isContinuationByte(bytes_[from])) ++from;
    return from;
}

size_t EditText::previousCharacter(size_t from) const {
    from = std::min(from, length());
    if (from == 0) return 0;
    --from;
    if (multiByte())
        while (from > 0 && isContinuationByte(bytes_[from])) --from;
    return from;
}

bool EditText::isBlankAt(size_t position) const {
    return bytes_[position] == ' ' || bytes_[position] == '\t';
}

// From inside a word this skips the rest of it and the blanks after it; from a blank, only the
// blanks. The result is the next word's start, or the end.
size_t EditText::nextWord(size_t from) const {
    size_t at = std::min(from, length());
    while (at < length() && !isBlankAt(at)) ++at;
    while (at < length() && isBlankAt(at)) ++at;
    return at;
}

size_t EditText::previousWord(size_t from) const {
    size_t at = std::min(from, length());
    while (at > 0 && isBlankAt(at - 1)) --at;
    while (at > 0 && !isBlankAt(at - 1)) --at;
    return at;
}

std::pair<size_t, size_t> EditText::wordAt(size_t position) const {
    // An empty text has no character, so the empty range at 0 is returned.
    if (bytes_.empty()) return {0, 0};
    // Past the end, the last character is the one meant.
    size_t at = std::min(position, length() - 1);
    bool blank = isBlankAt(at);
    // start moves back while the byte before it is of the same kind, and end moves forward while
    // the byte at it is: in "ab  cd", position 3 gives {2, 4}.
    size_t start = at, end = at;
    while (start > 0 && isBlankAt(start - 1) == blank) --start;
    while (end < length() && isBlankAt(end) == blank) ++end;
    return {start, end};
}

}  // namespace user::controls
