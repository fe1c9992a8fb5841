// The scale Tivor is drawn at on a display: TIVOR_SCALE when it says 1 or 2,
// else twice the size when the resource database gives Xft.dpi of 144 or more.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/host/x11/windows/scale_choice.h"

namespace {

// Each row gives what TIVOR_SCALE holds (null when it is unset), the resource database's text
// (null when there is none) and the scale expected from the two.
struct Case {
    const char* name;
    const char* variable;
    const char* resources;
    int scale;
};

// Google Test calls this to describe a failing case, so a failure shows the row's name rather than
// its raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// 143.9 stays at 1 while 144 gives 2. Only the exact resource Xft.dpi counts, so "*dpi" and
// "Xft.dpix" are passed over. A variable of "3" or "" is passed over too, and the density decides.
const Case kCases[] = {
    {"NothingSaid", nullptr, nullptr, 1},
    {"UsualDensity", nullptr, "Xft.dpi:\t96\n", 1},
    {"JustBelowDense", nullptr, "Xft.dpi:\t143.9\n", 1},
    {"Dense", nullptr, "Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n", 2},
    {"DenseWrittenAsFraction", nullptr, "Xft.dpi: 192.0", 2},
    {"SpacesBeforeTheColon", nullptr, "  Xft.dpi  :  200\n", 2},
    {"OtherResourcesOnly", nullptr, "Xcursor.size:\t48\n*dpi:\t192\nXft.dpix:\t192\n", 1},
    {"NoNumber", nullptr, "Xft.dpi:\thigh\n", 1},
    {"VariableAsksForTwo", "2", nullptr, 2},
    {"VariableForcesOneOnADenseScreen", "1", "Xft.dpi:\t192\n", 1},
    {"VariableOtherwiseIsPassedOver", "3", "Xft.dpi:\t192\n", 2},
    {"EmptyVariableIsPassedOver", "", "Xft.dpi:\t96\n", 1},
};

class ScaleChoice : public testing::TestWithParam<Case> {};

TEST_P(ScaleChoice, FollowsTheVariableElseTheDensity) {
    const Case& c = GetParam();
    EXPECT_EQ(x11::chosenScale(c.variable, c.resources), c.scale);
}

// Each row's name becomes the test's suffix, so names must stay unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Settings, ScaleChoice, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
