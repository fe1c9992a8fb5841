// One Tivor per display: a second copy started on the same display says so in a
// message box a person answers, and ends; the first goes on.
#include "x11/on_display.h"

namespace {

using testing_support::OnDisplay;

class SingleCopy : public OnDisplay {};

constexpr char kSettings[] = "[icon]\nstayput=1\nx=100\ny=100\n";

TEST_F(SingleCopy, ASecondCopySaysTivorIsRunningAndEnds) {
    auto first = startTivor(kSettings);
    ASSERT_TRUE(display().waitForWindow(kIcon)) << errorsOf(1);

    auto second = startTivor(kSettings);
    auto box = display().waitForWindow("Tivor");
    ASSERT_TRUE(box) << "no message box: " << errorsOf(2);
    EXPECT_FALSE(box->overrideRedirect);  // a window the window manager frames
    EXPECT_FALSE(second->waitForExit(500)) << "it did not wait for an answer";
    ASSERT_TRUE(display().waitForFocus(box->id));

    display().xdotool({"key", "Return"});
    EXPECT_EQ(second->waitForExit(), std::optional<int>(0)) << errorsOf(2);
    EXPECT_TRUE(display().waitUntilGone("Tivor"));
    EXPECT_FALSE(first->waitForExit(0)) << "the first copy ended: " << errorsOf(1);
    EXPECT_EQ(display().windowsNamed(kIcon).size(), 1u);
}

}  // namespace
