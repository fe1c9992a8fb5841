// The session channel's wire format: what a request must look like to be
// read, and the answers.
#include "platform/channel/request.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using channel::parseRequest;

// Writes a request and parses it back. The header is "TVR1", the window class, the number and the
// data length, separated by single spaces and ended by a newline, with the data bytes right after
// it: 27 header bytes plus 24 data bytes make the 51 expected.
TEST(ChannelRequest, ReadsBackWhatWasWritten) {
    // The data has a NUL inside it, so the string is built with an explicit length of 24; building
    // it from the bare literal would stop at the NUL.
    channel::Request request{"TivorObjectClass", 2, std::string("@GroupRun\0/srv/games.grp", 24)};
    std::string bytes = channel::encodeRequest(request);
    EXPECT_EQ(bytes, std::string("TVR1 TivorObjectClass 2 24\n@GroupRun\0/srv/games.grp", 51));
    auto parsed = parseRequest(bytes);
    ASSERT_TRUE(parsed.request) << parsed.error;
    EXPECT_EQ(parsed.request->windowClass, request.windowClass);
    EXPECT_EQ(parsed.request->number, 2u);
    EXPECT_EQ(parsed.request->data, request.data);
    // A zero length with nothing after the newline is a complete request.
    EXPECT_TRUE(parseRequest("TVR1 A 1 0\n").request);
}

// One refused request: `name` becomes the test's name and must be unique and a valid identifier,
// `bytes` is the whole input, and `error` is the exact reason expected.
struct Malformed {
    const char* name;
    std::string bytes;
    const char* error;
};

// Prints only the case name, so that a failure does not dump inputs as large as the 5000-byte one.
void PrintTo(const Malformed& c, std::ostream* os) { *os << c.name; }

class MalformedRequest : public testing::TestWithParam<Malformed> {};

// A refused request carries no request, and its error string must match exactly, so changing any
// reason text means changing these cases too.
TEST_P(MalformedRequest, IsRefusedWithItsReason) {
    auto parsed = parseRequest(GetParam().bytes);
    EXPECT_FALSE(parsed.request);
    EXPECT_EQ(parsed.error, GetParam().error);
}

// The cases show the limits. A class of 65 characters or one holding "../" is refused. 4294967296
// (2^32) is too big for the number. A length with a sign, a length of 1025, or a header with no
// newline is a bad length. With "TVR1 A 1\n" the field missing after the number is reported as a
// bad number. Oversized input gives "request too long" rather than "bytes after the request".
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedRequest,
    testing::Values(
        Malformed{"Nothing", "", "not a request"},
        Malformed{"AnotherProtocol", "GET / HTTP/1.0\r\n\r\n", "not a request"},
        Malformed{"AnotherVersion", "TVR2 A 1 0\n", "not a request"},
        Malformed{"NoClass", "TVR1  1 0\n", "bad window class"},
        Malformed{"ClassWithAPath", "TVR1 ../x 1 0\n", "bad window class"},
        Malformed{"ClassTooLong", "TVR1 " + std::string(65, 'A') + " 1 0\n", "bad window class"},
        Malformed{"NoNumber", "TVR1 A  0\n", "bad number"},
        Malformed{"NegativeNumber", "TVR1 A -1 0\n", "bad number"},
        Malformed{"NumberTooBig", "TVR1 A 4294967296 0\n", "bad number"},
        Malformed{"NoLength", "TVR1 A 1\n", "bad number"},
        Malformed{"LengthWithASign", "TVR1 A 1 +3\nabc", "bad length"},
        Malformed{"LengthOverTheLimit", "TVR1 A 1 1025\n" + std::string(1025, 'x'), "bad length"},
        Malformed{"NoLineEnd", "TVR1 A 1 3", "bad length"},
        Malformed{"CutShort", "TVR1 A 1 10\nabc", "request cut short"},
        Malformed{"BytesAfter", "TVR1 A 1 3\nabcdef", "bytes after the request"},
        Malformed{"TooLong", "TVR1 A 1 0\n" + std::string(5000, 'x'), "request too long"}),
    [](const testing::TestParamInfo<Malformed>& info) { return info.param.name; });

// Each answer survives a round trip. A refusal's reason comes back with its newline turned into a
// space, and text that is no answer at all reads as a refusal.
TEST(ChannelAnswer, EveryAnswerReadsBackAndNoiseIsARefusal) {
    for (auto answer : {channel::Answer::Taken, channel::Answer::Busy, channel::Answer::NoWindow}) {
        auto parsed = channel::parseAnswer(channel::encodeAnswer(answer));
        EXPECT_EQ(parsed.answer, answer);
    }
    auto refused = channel::parseAnswer(channel::encodeAnswer(channel::Answer::Refused, "bad\nnumber"));
    EXPECT_EQ(refused.answer, channel::Answer::Refused);
    EXPECT_EQ(refused.why, "bad number");
    EXPECT_EQ(channel::parseAnswer("hello\n").answer, channel::Answer::Refused);
}

}  // namespace
