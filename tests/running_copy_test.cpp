// What `tvr --menu` and `tvr --function` ask, read from their arguments.
#include "running_copy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/requests.h"

namespace {

using Arguments = std::vector<std::string>;

TEST(RunningCopyRequest, TheMenu) {
    std::string error;
    // Takes the arguments after the program name; on refusal the result tests false and `error`
    // explains why.
    auto request = running_copy::requestFor({"--menu"}, error);
    ASSERT_TRUE(request) << error;
    EXPECT_EQ(request->windowClass, "TivorObjectClass");
    EXPECT_EQ(request->number, kMenuRequest);
    EXPECT_EQ(request->data, "");
}

TEST(RunningCopyRequest, AFunctionWithItsParametersJoinedBySpaces) {
    std::string error;
    auto request = running_copy::requestFor({"--function", "@grouprun", "/srv/my", "games.grp"}, error);
    ASSERT_TRUE(request) << error;
    EXPECT_EQ(request->number, kFunctionRequest);
    // Name and parameters are split by a NUL, and the parameters are joined by a space: 9 bytes of
    // "@grouprun", 1 NUL, 7 of "/srv/my", 1 space and 9 of "games.grp" make 27.
    EXPECT_EQ(request->data, std::string("@grouprun\0/srv/my games.grp", 27));
}

struct Refusal {
    const char* name;
    Arguments arguments;
    const char* saying;
};

// Lets gtest name a failing case by its name instead of printing its bytes.
void PrintTo(const Refusal& c, std::ostream* os) { *os << c.name; }

class RefusedRequest : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedRequest, SaysWhy) {
    std::string error;
    EXPECT_FALSE(running_copy::requestFor(GetParam().arguments, error));
    // The message needs only to contain the case's words, so it may say more.
    EXPECT_NE(error.find(GetParam().saying), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedRequest,
    testing::Values(
        Refusal{"MenuWithMore", {"--menu", "now"}, "--menu takes no arguments"},
        Refusal{"NoFunction", {"--function"}, "needs the name of a built-in function: @About, "},
        Refusal{"UnknownFunction", {"--function", "@Abouts"},
                "unknown function '@Abouts'; the built-in functions are: @About, @ClearAllWindows"},
        Refusal{"WithoutTheAt", {"--function", "About"}, "unknown function 'About'"},
        Refusal{"NameWithANul", {"--function", std::string("@About\0x", 8)}, "unknown function"},
        Refusal{"LongParameters", {"--function", "@Help", std::string(200, 'a'), std::string(60, 'b')},
                "the parameters are longer than 255 bytes"}),
    [](const testing::TestParamInfo<Refusal>& info) { return info.param.name; });

}  // namespace
