/*
 * Builds a menu-line title from an application name. It splits the name into UTF-8 characters,
 * maps each to what it must appear as in the title, drops leading spaces, cuts the result to the
 * byte limit at a character boundary, and drops trailing spaces.
 */
#include "import/menu_title.h"

#include <cstdint>
#include <vector>

namespace applications {

namespace {

constexpr std::string_view kCommaLookalike = "\xE2\x80\x9A";

// Length of the valid UTF-8 character at `at`, or 0.
std::size_t characterLength(std::string_view text, std::size_t at) {
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char first = byte(at);
    // ASCII bytes stand alone. The lead bytes 0xC0, 0xC1 and those above 0xF4 are refused
    // outright; overlong 3- and 4-byte forms and surrogates are caught after decoding.
    if (first < 0x80) return 1;
    std::size_t length = 0;
    uint32_t code = 0;
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        code = first & 0x1Fu;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        code = first & 0x0Fu;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        code = first & 0x07u;
    } else {
        return 0;
    }
    if (at + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(at + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(at + k) & 0x3Fu);
    }
    // E0 80 80 decodes to 0 and is refused as overlong; E2 80 9A decodes to 0x201A and gives 3.
    if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)))
        return 0;
    // ED A0 80 decodes to 0xD800, a surrogate, which UTF-8 may not encode.
    if (code >= 0xD800 && code <= 0xDFFF) return 0;
    return length;
}

// What one character of the name is written as in the title.
std::string_view shownAs(std::string_view character) {
    auto first = static_cast<unsigned char>(character.front());
    // U+0080 to U+009F are encoded as C2 80 to C2 9F.
    if (character.size() == 2 && first == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0)
        return " ";  // a C1 control character
    if (character.size() > 1) return character;
    if (first < 0x20 || first == 0x7F) return " ";
    if (first == ',') return kCommaLookalike;
    if (first == '&') return "&&";
    return character;
}

}  // namespace

std::string menuTitle(std::string_view name, std::size_t longest) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0; at < name.size();) {
        std::size_t length = characterLength(name, at);
        // An invalid byte becomes '?' and only that byte is skipped, so decoding resumes at the
        // next one.
        pieces.push_back(length == 0 ? "?" : shownAs(name.substr(at, length)));
        at += length == 0 ? 1 : length;
    }
    std::size_t first = 0;
    while (first < pieces.size() && pieces[first] == " ") ++first;
    std::string title;
    for (std::size_t i = first; i < pieces.size(); ++i) {
        // The loop stops at the first piece that does not fit, so no multibyte character or
        // doubled "&&" is split: with longest 3, "a&b" gives "a&&" and stops before b.
        if (title.size() + pieces[i].size() > longest) break;
        title += pieces[i];
    }
    while (!title.empty() && title.back() == ' ') title.pop_back();
    return title;
}

}  // namespace applications
