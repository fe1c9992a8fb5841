// Text comes from outside everywhere: menu titles in tivor.ini, other programs'
// window titles and clipboard text.  Any bytes: the platform's UTF-8 is valid
// UTF-8 and leaves valid UTF-8 as it was, the characters drawn are real code
// points, a journal string is one JSON string, and Latin-1 to UTF-8 and back
// gives back every byte.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/gdi/text/font.h"
#include "platform/machine/journal_entry.h"
#include "platform/host/x11/transfer/latin1_text.h"

namespace {

void require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "text_fuzz: %s\n", what);
    std::abort();
}

// Strict UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF.
bool isValidUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        char32_t code = length == 1 ? c : c & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    const std::string utf8 = host::bytesToUtf8(bytes);
    require(isValidUtf8(utf8), "bytesToUtf8 made invalid UTF-8");
    if (isValidUtf8(bytes)) require(utf8 == bytes, "bytesToUtf8 changed valid UTF-8");

    for (char32_t c : gdi::decodeText(bytes))
        require(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF), "decodeText gave no code point");

    const std::string json = host::jsonText(bytes);
    require(json.size() >= 2 && json.front() == '"' && json.back() == '"', "a JSON string unquoted");
    for (std::size_t i = 1; i + 1 < json.size(); ++i) {
        auto c = static_cast<unsigned char>(json[i]);
        require(c >= 0x20, "a control character left raw in a JSON string");
        if (c == '\\') ++i;  // what it escapes
        else require(c != '"', "a quote left unescaped in a JSON string");
    }
    require(isValidUtf8(json), "a JSON string that is not UTF-8");

    require(x11::utf8ToLatin1(x11::latin1ToUtf8(bytes)) == bytes, "Latin-1 did not come back");
    require(x11::utf8ToLatin1(utf8).size() <= utf8.size(), "Latin-1 longer than its UTF-8");
    return 0;
}
