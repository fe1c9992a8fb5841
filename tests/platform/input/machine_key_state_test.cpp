// GetAsyncKeyState and GetCursorPos as a host that asks the machine sees them:
// a key found held counts as pressed once, not at every look; a press heard of
// only afterwards still counts once, even when the key is up again by then.
#include <gtest/gtest.h>

#include <vector>

#include "platform/user/input/input.h"

namespace {

// What the host learns about F5, and when Tivor looks: a look says what
// GetAsyncKeyState(VK_F5) should give then.
enum class Step { FoundHeld, FoundUp, HeardPressed, Look };

struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<UINT> looks;
};

const Case kCases[] = {
    {"FoundHeld", {Step::FoundHeld, Step::Look, Step::Look}, {0x8001, 0x8000}},
    {"FoundHeldAtEveryPoll",
     {Step::FoundHeld, Step::Look, Step::FoundHeld, Step::Look, Step::FoundHeld, Step::Look},
     {0x8001, 0x8000, 0x8000}},
    {"TappedBetweenTwoPolls", {Step::HeardPressed, Step::FoundUp, Step::Look, Step::Look}, {0x0001, 0x0000}},
    {"PressedAgainWhileFoundHeld",
     {Step::FoundHeld, Step::Look, Step::HeardPressed, Step::FoundHeld, Step::Look},
     {0x8001, 0x8001}},
    {"HeldThenLetGoBeforeALook", {Step::FoundHeld, Step::FoundUp, Step::Look, Step::Look}, {0x0001, 0x0000}},
    {"NeverPressed", {Step::FoundUp, Step::Look}, {0x0000}},
};

class MachineKeyState : public testing::TestWithParam<Case> {
protected:
    void SetUp() override { user::input::reset(); }
    void TearDown() override { user::input::reset(); }
};

TEST_P(MachineKeyState, IsWhatGetAsyncKeyStateSays) {
    std::vector<UINT> seen;
    for (Step step : GetParam().steps) {
        switch (step) {
            case Step::FoundHeld: user::input::setAsyncState(VK_F5, true); break;
            case Step::FoundUp: user::input::setAsyncState(VK_F5, false); break;
            case Step::HeardPressed: user::input::notePressed(VK_F5); break;
            case Step::Look: seen.push_back(GetAsyncKeyState(VK_F5)); break;
        }
    }
    EXPECT_EQ(seen, GetParam().looks);
}

INSTANTIATE_TEST_SUITE_P(Keys, MachineKeyState, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MachineCursor, GetCursorPosFollowsThePointer) {
    user::input::reset();
    user::input::setAsyncCursor({321, 123});
    POINT at{};
    GetCursorPos(&at);
    EXPECT_EQ(at.x, 321);
    EXPECT_EQ(at.y, 123);
    user::input::reset();
}

}  // namespace
