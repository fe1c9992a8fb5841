// The bytes of WM_CHAR messages put back together: a field takes a character
// of several UTF-8 bytes whole, when its last byte comes, and bytes that make
// no character as they are.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/user/controls/typed_bytes.h"

namespace {

struct Case {
    const char* name;
    std::string bytes;                  // arriving one by one
    std::vector<std::string> taken;     // what the field takes, in order
    std::string left;                   // what is still waiting at the end
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

const Case kCases[] = {
    {"Ascii", "ab", {"a", "b"}, ""},
    {"TwoBytes", "\xC3\xA9", {"\xC3\xA9"}, ""},
    {"ThreeBytesOfCjk", "\xE6\x97\xA5x", {"\xE6\x97\xA5", "x"}, ""},
    {"FourBytes", "\xF0\x9F\x98\x80", {"\xF0\x9F\x98\x80"}, ""},
    {"CyrillicWord", "\xD0\x96\xD1\x83\xD0\xBA", {"\xD0\x96", "\xD1\x83", "\xD0\xBA"}, ""},
    // Windows-1252 text: é alone is a lead byte, let go as it is when what
    // follows does not continue it.
    {"LeadByteNotContinued", "caf\xE9s", {"c", "a", "f", "\xE9s"}, ""},
    {"ContinuationAlone", "\x80", {"\x80"}, ""},
    {"NoLeadByteOfUtf8", "\xC0\xFF", {"\xC0", "\xFF"}, ""},
    {"UnfinishedAtTheEnd", "a\xE6\x97", {"a"}, "\xE6\x97"},
    {"LeadAfterLead", "\xE6\xC3\xA9", {"\xE6", "\xC3\xA9"}, ""},
};

class TypedBytesCases : public testing::TestWithParam<Case> {};

TEST_P(TypedBytesCases, MakeWholeCharacters) {
    const Case& c = GetParam();
    user::controls::TypedBytes typing;
    std::vector<std::string> taken;
    for (char byte : c.bytes) {
        std::string text = typing.take(static_cast<unsigned char>(byte));
        if (!text.empty()) taken.push_back(text);
    }
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(typing.flush(), c.left);
    EXPECT_EQ(typing.flush(), "") << "flushed once";
}

INSTANTIATE_TEST_SUITE_P(Bytes, TypedBytesCases, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
