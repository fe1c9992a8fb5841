// The string routines a Windows program leans on: lstrlen, lstrcmp, lstrcmpi,
// lstrcpyn, lstrcatn and the wsprintf formatter.
//
// They keep the 16-bit behaviour the system code was written against, with three
// promises a 16-bit program never had: a null pointer reads as "", nothing is
// written past the size given, and no text is read further than the routine
// could possibly need.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string_view>

#include "platform/win16.h"

namespace {

// The longest text a 16-bit INT can measure.
constexpr std::size_t kLongestText = 0x7FFF;

// wsprintf's output never exceeded this many bytes, the NUL included.
constexpr std::size_t kFormatLimit = 1024;

const char* orEmpty(const char* text) { return text ? text : ""; }

std::size_t boundedLength(const char* text, std::size_t limit) {
    std::size_t length = 0;
    while (length < limit && text[length] != '\0') ++length;
    return length;
}

unsigned char exactly(unsigned char c) { return c; }

// Folds to lower case, so that the punctuation between 'Z' and 'a' sorts before
// every letter, as it did in Windows' own ordering.  0xD7 and 0xF7 are the
// multiplication and division signs, which sit among the Latin-1 letters.
unsigned char withoutCase(unsigned char c) {
    const bool asciiCapital = c >= 'A' && c <= 'Z';
    const bool latinCapital = c >= 0xC0 && c <= 0xDE && c != 0xD7;
    return asciiCapital || latinCapital ? static_cast<unsigned char>(c + 0x20) : c;
}

// Stops where lstrlen stops measuring: texts alike that far compare equal.
INT compareText(LPCSTR a, LPCSTR b, unsigned char (*fold)(unsigned char)) {
    const auto* left = reinterpret_cast<const unsigned char*>(orEmpty(a));
    const auto* right = reinterpret_cast<const unsigned char*>(orEmpty(b));
    for (std::size_t i = 0; i < kLongestText; ++i) {
        const unsigned char l = fold(left[i]);
        const unsigned char r = fold(right[i]);
        if (l != r) return l < r ? -1 : 1;
        if (l == '\0') return 0;
    }
    return 0;
}

// ---------------------------------------------------------------- wsprintf

// Where formatted text goes: at most capacity-1 characters, then the NUL.
class Output {
public:
    Output(LPSTR dest, std::size_t capacity) : dest_(dest), capacity_(capacity) {}

    bool full() const { return count_ + 1 >= capacity_; }

    void put(char c) {
        if (!full()) dest_[count_++] = c;
    }

    void repeat(char c, std::size_t times) {
        for (; times > 0 && !full(); --times) put(c);
    }

    void write(std::string_view text) {
        for (char c : text) put(c);
    }

    INT finish() {
        dest_[count_] = '\0';
        return static_cast<INT>(count_);
    }

private:
    LPSTR dest_;
    std::size_t capacity_;
    std::size_t count_ = 0;
};

// Hands out the arguments in order; a missing one reads as 0 or as no text, and
// an argument of the wrong kind reads the same way rather than being reinterpreted.
class Arguments {
public:
    Arguments(const WsprintfArg* first, const WsprintfArg* last) : next_(first), end_(last) {}

    int32_t takeNumber() {
        if (next_ == end_) return 0;
        const WsprintfArg& arg = *next_++;
        return arg.isText ? 0 : arg.number;
    }

    const char* takeText() {
        if (next_ == end_) return nullptr;
        const WsprintfArg& arg = *next_++;
        return arg.isText ? arg.text : nullptr;
    }

private:
    const WsprintfArg* next_;
    const WsprintfArg* end_;
};

// One "%[-][#][0][width][.precision][l]type" conversion of the format.
struct Conversion {
    bool leftAlign = false;
    bool hexPrefix = false;
    bool zeroPad = false;
    std::size_t width = 0;
    std::optional<std::size_t> precision;
    bool isLong = false;
    char type = '\0';
};

// Widths past the output limit could never show, so they are held there rather
// than allowed to overflow.
const char* readCount(const char* p, std::size_t& count) {
    count = 0;
    while (*p >= '0' && *p <= '9') {
        count = std::min(count * 10 + static_cast<std::size_t>(*p - '0'), kFormatLimit);
        ++p;
    }
    return p;
}

// Reads what follows a '%' and returns where the plain text resumes.
const char* readConversion(const char* p, Conversion& conversion) {
    if (*p == '-') {
        conversion.leftAlign = true;
        ++p;
    }
    if (*p == '#') {
        conversion.hexPrefix = true;
        ++p;
    }
    if (*p == '0') {
        conversion.zeroPad = true;
        ++p;
    }
    p = readCount(p, conversion.width);
    if (*p == '.') {
        std::size_t precision = 0;
        p = readCount(p + 1, precision);
        conversion.precision = precision;
    }
    if (*p == 'l') {
        conversion.isLong = true;
        ++p;
    }
    conversion.type = *p;
    return *p != '\0' ? p + 1 : p;
}

void writeNumber(Output& out, const Conversion& conversion, int32_t argument) {
    bool negative = false;
    uint32_t magnitude = 0;
    if (conversion.type == 'd' || conversion.type == 'i') {
        // A 16-bit program pushed only a word for a plain %d.
        const int32_t value = conversion.isLong ? argument : static_cast<int16_t>(argument);
        negative = value < 0;
        magnitude = negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    } else {
        magnitude = conversion.isLong ? static_cast<uint32_t>(argument) : static_cast<uint16_t>(argument);
    }

    const bool hex = conversion.type == 'x' || conversion.type == 'X';
    const char* digitSet = conversion.type == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
    const uint32_t base = hex ? 16 : 10;

    char digits[16];
    std::size_t digitCount = 0;
    for (uint32_t rest = magnitude; rest != 0; rest /= base)
        digits[digitCount++] = digitSet[rest % base];
    // A zero shows as "0" unless an explicit precision of 0 asks for no digits.
    if (magnitude == 0 && conversion.precision.value_or(1) != 0) digits[digitCount++] = '0';

    std::string_view prefix;
    if (negative) prefix = "-";
    else if (hex && conversion.hexPrefix && magnitude != 0) prefix = conversion.type == 'X' ? "0X" : "0x";

    const std::size_t minimumDigits = conversion.precision.value_or(0);
    std::size_t leadingZeros = minimumDigits > digitCount ? minimumDigits - digitCount : 0;
    const std::size_t body = prefix.size() + leadingZeros + digitCount;
    std::size_t padding = conversion.width > body ? conversion.width - body : 0;

    // As in C, a precision or left alignment turns the '0' flag off.
    const bool padWithZeros = conversion.zeroPad && !conversion.leftAlign && !conversion.precision;
    if (padWithZeros) {
        leadingZeros += padding;
        padding = 0;
    }

    if (!conversion.leftAlign) out.repeat(' ', padding);
    out.write(prefix);
    out.repeat('0', leadingZeros);
    while (digitCount > 0) out.put(digits[--digitCount]);
    if (conversion.leftAlign) out.repeat(' ', padding);
}

void writeText(Output& out, const Conversion& conversion, std::string_view text) {
    const std::size_t padding = conversion.width > text.size() ? conversion.width - text.size() : 0;
    if (!conversion.leftAlign) out.repeat(' ', padding);
    out.write(text);
    if (conversion.leftAlign) out.repeat(' ', padding);
}

void writeString(Output& out, const Conversion& conversion, const char* text) {
    // Nothing past the output limit can show, so the text is never read further.
    const std::size_t limit = std::min(conversion.precision.value_or(kFormatLimit), kFormatLimit);
    const char* start = orEmpty(text);
    writeText(out, conversion, std::string_view(start, boundedLength(start, limit)));
}

void writeCharacter(Output& out, const Conversion& conversion, int32_t argument) {
    // A NUL would end the text early while the count ran on, so it prints as nothing.
    const char c = static_cast<char>(argument & 0xFF);
    writeText(out, conversion, c != '\0' ? std::string_view(&c, 1) : std::string_view());
}

}  // namespace

INT lstrlen(LPCSTR text) { return static_cast<INT>(boundedLength(orEmpty(text), kLongestText)); }

INT lstrcmp(LPCSTR a, LPCSTR b) { return compareText(a, b, exactly); }

INT lstrcmpi(LPCSTR a, LPCSTR b) { return compareText(a, b, withoutCase); }

LPSTR lstrcpyn(LPSTR dest, LPCSTR src, INT size) {
    if (!dest || size <= 0) return dest;
    const char* from = orEmpty(src);
    const std::size_t length = boundedLength(from, static_cast<std::size_t>(size) - 1);
    // memmove, because callers cut a buffer in place by copying it onto itself.
    std::memmove(dest, from, length);
    dest[length] = '\0';
    return dest;
}

LPSTR lstrcatn(LPSTR dest, LPCSTR src, INT size) {
    if (!dest || size <= 0) return dest;
    const auto limit = static_cast<std::size_t>(size);
    const std::size_t used = boundedLength(dest, limit);
    if (used == limit) {
        dest[limit - 1] = '\0';
        return dest;
    }
    lstrcpyn(dest + used, src, static_cast<INT>(limit - used));
    return dest;
}

INT wvsprintfn(LPSTR dest, std::size_t size, LPCSTR format,
               std::initializer_list<WsprintfArg> args) {
    if (!dest || size == 0) return 0;
    Output out(dest, std::min(size, kFormatLimit));
    Arguments arguments(args.begin(), args.end());
    const char* p = orEmpty(format);
    while (*p != '\0' && !out.full()) {
        if (*p != '%') {
            out.put(*p++);
            continue;
        }
        Conversion conversion;
        p = readConversion(p + 1, conversion);
        switch (conversion.type) {
        case 'd':
        case 'i':
        case 'u':
        case 'x':
        case 'X':
            writeNumber(out, conversion, arguments.takeNumber());
            break;
        case 'c':
            writeCharacter(out, conversion, arguments.takeNumber());
            break;
        case 's':
            writeString(out, conversion, arguments.takeText());
            break;
        case '\0':
            break;  // a '%' that ends the format prints nothing
        default:
            out.put(conversion.type);  // "%%" and unknown types stand for themselves
            break;
        }
    }
    return out.finish();
}
