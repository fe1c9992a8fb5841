// The string routines as the system code uses them: formatting menu lines and
// titles into fixed arrays, copying and joining text into them, and comparing
// names without regard to case.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/win16.h"

namespace {

// A format, the arguments that wvsprintfn gets, and the exact text it must write.
struct FormatCase {
    const char* format;
    std::initializer_list<WsprintfArg> args;
    const char* expected;
};

// Buffers start full of this and unterminated, so that a routine writing or
// reading past the size it was given shows.
constexpr char kUntouched = '#';

// Fills all N bytes with no terminator, so the buffer becomes a string only if the routine under
// test ends it.
template <std::size_t N>
void fillUntouched(char (&buffer)[N]) {
    std::memset(buffer, kUntouched, N);
}

// Plain %d, %i, %u and %x take 16 bits, so 70000 prints 4464 (70000 - 65536) and -1 prints 65535
// under %u; an l takes all 32 bits. A precision turns zero padding into blanks (%06.3d). %# adds
// 0x only to nonzero values, and %.0d of 0 prints nothing.
TEST(Wsprintf, FormatsAsWindowsDid) {
    const FormatCase cases[] = {
        {"%i", {5}, "5"},
        {"%i", {-1}, "-1"},
        {"%d", {static_cast<int16_t>(0x8000)}, "-32768"},
        {"%i", {70000}, "4464"},
        {"%li", {70000}, "70000"},
        {"%ld", {-2147483647 - 1}, "-2147483648"},
        {"%d", {0x18000}, "-32768"},
        {"%u", {-1}, "65535"},
        {"%lu", {-1}, "4294967295"},
        {"%x", {255}, "ff"},
        {"%X", {255}, "FF"},
        {"%x", {-1}, "ffff"},
        {"%lx", {0xDEADBEEFu}, "deadbeef"},
        {"%#x", {255}, "0xff"},
        {"%#X", {255}, "0XFF"},
        {"%#x", {0}, "0"},
        {"%#06x", {255}, "0x00ff"},
        {"%5d", {42}, "   42"},
        {"%-5d|", {42}, "42   |"},
        {"%05d", {42}, "00042"},
        {"%05d", {-42}, "-0042"},
        {"%-05d|", {42}, "42   |"},
        {"%.3d", {7}, "007"},
        {"%6.3d", {-7}, "  -007"},
        {"%06.3d", {7}, "   007"},
        {"%.0d", {0}, ""},
        {"%.3s", {"Notepad"}, "Not"},
        {"%-8.3s|", {"Notepad"}, "Not     |"},
        {"%8s", {"Clock"}, "   Clock"},
        {"%s", {static_cast<const char*>(nullptr)}, ""},
        {"[%3s]", {static_cast<const char*>(nullptr)}, "[   ]"},
        {"%c", {'A'}, "A"},
        {"%c", {0x141}, "A"},
        {"%3c|", {'x'}, "  x|"},
        {"[%c]", {0}, "[]"},
        {"[%c]", {"x"}, "[]"},
        {"100%%", {}, "100%"},
        {"%i,%s", {7, "Notepad"}, "7,Notepad"},
        {"%s=%d", {"Count"}, "Count=0"},
        {"%d%s|", {}, "0|"},
        {"%d", {1, 2, 3}, "1"},
        {"%d", {"text"}, "0"},
        {"[%s]", {12}, "[]"},
        {"%q", {}, "q"},
        {"%5q", {}, "q"},
        {"50%", {}, "50"},
        {"%-", {}, ""},
        {"no conversions", {1}, "no conversions"},
    };
    // A null %s prints as empty, and %c takes the low byte, so 0x141 gives A. A 0 under %c prints
    // nothing. A missing or mistyped argument counts as 0 or empty. An unknown conversion prints
    // its letter and ignores its width, and a trailing % or %- prints nothing.
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.format);
        char buffer[64];
        // written must equal the string's length, so the count leaves out the terminator.
        const INT written = wvsprintfn(buffer, sizeof buffer, c.format, c.args);
        EXPECT_STREQ(buffer, c.expected);
        EXPECT_EQ(written, static_cast<INT>(std::strlen(c.expected)));
    }
}

// Through the variadic form, a 64-bit value under %lu is cut to its low 32 bits, so 0x100000005
// prints 5. The WORD 0xFFFF prints 65535.
TEST(Wsprintf, TakesTheSystemsOwnArgumentTypes) {
    char buffer[64];
    const LONG big = 100000;
    const DWORD flags = 0x80000000u;
    const WORD id = 0xFFFF;
    const BOOL yes = TRUE;
    const long long wide = 0x100000005LL;
    wsprintf(buffer, "%ld %lx %u %d %lu", big, flags, id, yes, wide);
    EXPECT_STREQ(buffer, "100000 80000000 65535 1 5");
}

// The array's size limits the output, and the return counts what fits, not what the format would
// make. 8 bytes hold 7 characters and the terminator, and 1 byte holds the terminator only.
TEST(Wsprintf, CutsOutputToTheDestinationArray) {
    char buffer[8];
    EXPECT_EQ(wsprintf(buffer, "%s %d", "Program Manager", 3), 7);
    EXPECT_STREQ(buffer, "Program");

    char number[4];
    EXPECT_EQ(wsprintf(number, "%ld", 123456L), 3);
    EXPECT_STREQ(number, "123");

    char tiny[1];
    EXPECT_EQ(wsprintf(tiny, "%s", "anything"), 0);
    EXPECT_EQ(tiny[0], '\0');
}

// A size of 0 or a null buffer writes nothing, not even a terminator, and returns 0.
TEST(Wsprintf, WritesNothingIntoNoRoom) {
    char buffer[4];
    fillUntouched(buffer);
    EXPECT_EQ(wvsprintfn(buffer, 0, "%s", {"text"}), 0);
    EXPECT_EQ(buffer[0], kUntouched);
    EXPECT_EQ(wvsprintfn(nullptr, 16, "%s", {"text"}), 0);
}

// Even with 2000 bytes of room, output stops at 1023 characters and a terminator, and the byte
// after stays untouched. A width of 5000 is cut the same way: the digit comes first and blanks
// follow.
TEST(Wsprintf, NeverWritesMoreThanWindowsWould) {
    const std::string longText(1500, 'a');
    char buffer[2000];
    fillUntouched(buffer);
    EXPECT_EQ(wsprintf(buffer, "%s", longText.c_str()), 1023);
    EXPECT_EQ(std::strlen(buffer), 1023u);
    EXPECT_EQ(buffer[1024], kUntouched);

    EXPECT_EQ(wsprintf(buffer, "%-5000d|", 1), 1023);
    EXPECT_EQ(buffer[0], '1');
    EXPECT_EQ(buffer[1022], ' ');
}

// A null format writes an empty string and the argument is ignored.
TEST(Wsprintf, TreatsANullFormatAsEmpty) {
    char buffer[8];
    fillUntouched(buffer);
    EXPECT_EQ(wsprintf(buffer, nullptr, 1), 0);
    EXPECT_STREQ(buffer, "");
}

// 8 bytes hold 7 letters and the end, and a null source gives an empty string.
TEST(Lstrcpy, CutsToTheArray) {
    char title[8];
    lstrcpy(title, "Accessories");
    EXPECT_STREQ(title, "Accesso");
    lstrcpy(title, "Games");
    EXPECT_STREQ(title, "Games");
    lstrcpy(title, nullptr);
    EXPECT_STREQ(title, "");
}

// 11 characters fill the 12-byte array, so MORE adds nothing. Joining a buffer to itself copies
// its first three letters, not the ones being written.
TEST(Lstrcat, CutsToTheArray) {
    char path[12];
    lstrcpy(path, "C:\\WIN");
    lstrcat(path, "DOWS\\SYSTEM");
    EXPECT_STREQ(path, "C:\\WINDOWS\\");
    lstrcat(path, "MORE");
    EXPECT_STREQ(path, "C:\\WINDOWS\\");

    char twice[8];
    lstrcpy(twice, "abc");
    lstrcat(twice, twice);
    EXPECT_STREQ(twice, "abcabc");
}

// The size counts the terminator: 2 gives one letter and 8 gives all seven. A size of 0 or below
// writes nothing, and the destination is returned in every case.
TEST(Lstrcpyn, HonoursEverySize) {
    struct Case {
        INT size;
        const char* expected;  // null: the buffer is left as it was
    };
    const Case cases[] = {
        {-1, nullptr}, {0, nullptr},    {1, ""},           {2, "N"},
        {8, "Notepad"}, {9, "Notepad"}, {16, "Notepad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        char buffer[16];
        fillUntouched(buffer);
        EXPECT_EQ(lstrcpyn(buffer, "Notepad", c.size), buffer);
        if (c.expected) {
            EXPECT_STREQ(buffer, c.expected);
        } else {
            EXPECT_EQ(buffer[0], kUntouched);
        }
    }
}

// Copying within one buffer, onto itself or from further along it, still gives the right text.
TEST(Lstrcpyn, CutsABufferInPlace) {
    char buffer[16] = "Program Manager";
    lstrcpyn(buffer, buffer, 8);
    EXPECT_STREQ(buffer, "Program");

    char shifted[16] = "xxNotepad";
    lstrcpyn(shifted, shifted + 2, 16);
    EXPECT_STREQ(shifted, "Notepad");
}

// The destination has no terminator within its 6 bytes. lstrcatn ends it at the last byte, so it
// measures 5 and never runs past the size.
TEST(Lstrcatn, TerminatesADestinationThatRanOver) {
    char buffer[6];
    fillUntouched(buffer);
    EXPECT_EQ(lstrcatn(buffer, "more", 6), buffer);
    EXPECT_EQ(buffer[5], '\0');
    EXPECT_EQ(lstrlen(buffer), 5);
}

// A size of 0, or a null source, leaves the text as it was.
TEST(Lstrcatn, LeavesTheBufferAloneWhenThereIsNoSize) {
    char buffer[6] = "ab";
    lstrcatn(buffer, "cd", 0);
    EXPECT_STREQ(buffer, "ab");
    lstrcatn(buffer, nullptr, 6);
    EXPECT_STREQ(buffer, "ab");
}

// Reduces a comparison result to -1, 0 or 1, as the tests check only its sign.
int sign(int value) { return (value > 0) - (value < 0); }

// Each case is checked both ways round, so the order must turn over with the arguments. A null
// string compares as empty.
TEST(Lstrcmpi, FoldsCaseAndOrders) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    const Case cases[] = {
        {"NOTEPAD.EXE", "notepad.exe", 0},
        {"Clock", "clock", 0},
        {"\xC9t\xC9", "\xE9t\xE9", 0},     // É against é
        {"\xDE", "\xFE", 0},               // Thorn
        {"\xD7", "\xF7", -1},              // × and ÷ are not a case pair
        {"\xDF", "\xFF", -1},              // ß and ÿ have no capitals to fold
        {"apple", "Banana", -1},
        {"Zebra", "apple", 1},
        {"_Games", "Accessories", -1},     // punctuation before letters
        {"Main", "Main Group", -1},
        {"", "a", -1},
        {"z", "\xE9", -1},                 // bytes compare unsigned
        {nullptr, "", 0},
        {nullptr, "x", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a ? c.a : "(null)") + " / " + c.b);
        EXPECT_EQ(sign(lstrcmpi(c.a, c.b)), c.expected);
        EXPECT_EQ(sign(lstrcmpi(c.b, c.a)), -c.expected);
    }
}

// Case counts here: an upper-case letter sorts before its lower case, because its byte is smaller.
TEST(Lstrcmp, RespectsCaseAndComparesBytesUnsigned) {
    EXPECT_EQ(lstrcmp("Notepad", "Notepad"), 0);
    EXPECT_LT(lstrcmp("Notepad", "notepad"), 0);
    EXPECT_GT(lstrcmp("\xE9", "z"), 0);
    EXPECT_LT(lstrcmp("Note", "Notepad"), 0);
    EXPECT_EQ(lstrcmp(nullptr, ""), 0);
    EXPECT_GT(lstrcmp("a", nullptr), 0);
}

// A string longer than a signed 16-bit count is measured as 0x7FFF, and a null string as 0.
TEST(Lstrlen, MeasuresWithinSixteenBits) {
    EXPECT_EQ(lstrlen(nullptr), 0);
    EXPECT_EQ(lstrlen(""), 0);
    EXPECT_EQ(lstrlen("Notepad"), 7);
    const std::string huge(40000, 'x');
    EXPECT_EQ(lstrlen(huge.c_str()), 0x7FFF);
}

}  // namespace
