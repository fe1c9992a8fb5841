/*
 * Builds each journal line as a JSON object by appending to one string in call order. The
 * constructor writes the "ev" field, each field method appends a comma, an escaped key and a
 * value, and json() adds the closing brace. Program text is first made valid UTF-8 (kept as it is
 * when already valid, otherwise read as Windows-1252) and only then escaped.
 */
#include "platform/machine/journal_entry.h"

#include <cstdio>

namespace host {

namespace {

// The Windows-1252 characters 0x80-0x9F; the rest of the upper half is Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD,
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Length of the valid UTF-8 sequence starting at i, or 0.
size_t utf8SequenceLength(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    if (c < 0x80) return 1;
    size_t n;
    uint32_t cp;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the string counts as invalid.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Rejects overlong forms and values past the Unicode range: E0 80 80 decodes to 0, below
    // 0x800, so it gives 0.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
    return n;
}

bool isValidUtf8(std::string_view s) {
    // One bad sequence anywhere makes the whole string invalid, so bytesToUtf8 then rereads even
    // its valid multibyte sequences byte by byte.
    for (size_t i = 0; i < s.size();) {
        size_t n = utf8SequenceLength(s, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

void appendJsonString(std::string& out, std::string_view utf8) {
    out += '"';
    for (char ch : utf8) {
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out += escaped;
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

}  // namespace

// The number of bytes follows the value's range: 0x20AC is below 0x10000, so it becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t character) {
    if (character < 0x80) {
        out += static_cast<char>(character);
    } else if (character < 0x800) {
        out += static_cast<char>(0xC0 | (character >> 6));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += static_cast<char>(0xE0 | (character >> 12));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (character >> 18));
        out += static_cast<char>(0x80 | ((character >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (character & 0x3F));
    }
}

std::string bytesToUtf8(std::string_view bytes) {
    if (isValidUtf8(bytes)) return std::string(bytes);
    std::string out;
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        // Bytes 0xA0 and up are their own Latin-1 code points, so only 0x80-0x9F need the table.
        if (c >= 0x80 && c < 0xA0)
            appendUtf8(out, kCp1252High[c - 0x80]);
        else
            appendUtf8(out, c);
    }
    return out;
}

JournalEntry::JournalEntry(std::string_view event) {
    line_ = "{\"ev\":";
    appendJsonString(line_, event);
}

JournalEntry& JournalEntry::number(std::string_view key, int64_t value) {
    line_ += ',';
    // Keys are escaped but not converted, so non-UTF-8 bytes in a key reach the line unchanged.
    appendJsonString(line_, key);
    line_ += ':';
    // Written in decimal without quotes.
    line_ += std::to_string(value);
    return *this;
}

JournalEntry& JournalEntry::boolean(std::string_view key, bool value) {
    return raw(key, value ? "true" : "false");
}

JournalEntry& JournalEntry::text(std::string_view key, std::string_view value) {
    line_ += ',';
    appendJsonString(line_, key);
    line_ += ':';
    appendJsonString(line_, bytesToUtf8(value));
    return *this;
}

JournalEntry& JournalEntry::raw(std::string_view key, std::string_view json) {
    line_ += ',';
    appendJsonString(line_, key);
    line_ += ':';
    // Appended unchecked: the line is valid JSON only if `json` is.
    line_ += json;
    return *this;
}

std::string jsonText(std::string_view bytes) {
    std::string out;
    appendJsonString(out, bytesToUtf8(bytes));
    return out;
}

// Closes a copy, leaving the entry open for more fields and able to be rendered again.
std::string JournalEntry::json() const { return line_ + "}"; }

}  // namespace host
