/*
 * Converts text both ways between our UTF-8 and the Latin-1 bytes that other X clients exchange as
 * STRING; each Latin-1 byte is the code point of the same value.
 */
#include "platform/host/x11/transfer/latin1_text.h"

namespace x11 {

std::string utf8ToLatin1(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        auto c = static_cast<unsigned char>(utf8[i]);
        // Only one- and two-byte sequences can hold a Latin-1 code, so any longer sequence becomes
        // a single '?' and is stepped over whole; "é" (C3 A9) gives (0x03 << 6) | 0x29 = 0xE9.
        std::size_t length = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        unsigned code = c;
        if (length == 2 && i + 1 < utf8.size())
            code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[i + 1]) & 0x3Fu);
        out += code <= 0xFF && (length == 1 || length == 2) ? static_cast<char>(code) : '?';
        i += length;
    }
    return out;
}

std::string latin1ToUtf8(std::string_view bytes) {
    std::string out;
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace x11
