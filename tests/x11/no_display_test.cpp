// Without a display to run on, tvr says so and which one, and ends.
#include <gtest/gtest.h>

#include "support/session.h"
#include "support/x_display.h"

namespace {

using testing_support::Process;
using testing_support::TemporaryDirectory;

// Each case gives DISPLAY's value and a piece of text that tvr's standard error must contain.
struct Case {
    const char* name;
    const char* display;  // DISPLAY's value
    const char* said;
};

const Case kCases[] = {
    {"NoneSet", "", "no X display: DISPLAY is not set"},
    {"NoServerThere", ":4095", "cannot open the X display ':4095'"},
};

class WithoutADisplay : public testing::TestWithParam<Case> {};

TEST_P(WithoutADisplay, TvrSaysSoAndEnds) {
    TemporaryDirectory work;
    // TIVOR_WINDIR is the empty temporary directory, and standard error goes to errors.txt for the
    // check below.
    Process tvr({TVR_BINARY}, {std::string("DISPLAY=") + GetParam().display, "TIVOR_WINDIR=" + work.path()},
                work.file("errors.txt"));
    // Both cases end with exit status 2.
    EXPECT_EQ(tvr.waitForExit(), std::optional<int>(2));
    EXPECT_NE(work.read("errors.txt").find(GetParam().said), std::string::npos) << work.read("errors.txt");
}

INSTANTIATE_TEST_SUITE_P(Displays, WithoutADisplay, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
