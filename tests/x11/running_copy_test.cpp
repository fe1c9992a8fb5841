// `tvr --menu` and `tvr --function` on a real display, as a window manager's
// key binding runs them: the running copy does what they ask.
#include <string>

#include "x11/on_display.h"

namespace {

using testing_support::OnDisplay;
using testing_support::Process;

// Two menu lines whose mnemonics M and O run `touch` on the files marked and other; settings()
// adds working directories for both lines so those files land in the test's work directory.
const std::string kSettings = "[menu]\nTimerCycle=60000\n"
                              "[Process]\nMaxIndex=2\n[Titles]\nTitle1=1,&Mark\nTitle2=2,&Other\n"
                              "[Actions]\nExecute1=touch marked\nExecute2=touch other\n";

class RunningCopyOnDisplay : public OnDisplay {
protected:
    // Runs tvr with these arguments as a binding would, on this display and
    // with the running copy's Windows directory; its exit status.
    std::optional<int> ask(const std::vector<std::string>& arguments, const std::string& errors) {
        std::vector<std::string> command{TVR_BINARY};
        command.insert(command.end(), arguments.begin(), arguments.end());
        // TIVOR_WINDIR points the asking copy at the running copy's Windows directory; its error
        // output goes to the work file named by `errors`, for the test to read back.
        Process asking(command, {"DISPLAY=" + display().name(), "TIVOR_WINDIR=" + windows.path()},
                       work.file(errors));
        // Exit status as the tests expect it: 0 when the running copy took the request, 1 when no
        // copy runs, 2 for an unknown function.
        return asking.waitForExit();
    }

    std::string settings() const {
        return kSettings + "[WorkDir]\nWorkDir1=" + work.path() + "\nWorkDir2=" + work.path() + "\n";
    }
};

}  // namespace

TEST_F(RunningCopyOnDisplay, TheMenuOpensAtThePointerItsKeysWorkAndEscapeClosesIt) {
    auto tivor = startTivor(settings());
    ASSERT_TRUE(display().waitForWindow(kIcon)) << errorsOf(1);
    // The pointer is placed first, so the menu that --menu opens is checked to stand at 250,180.
    display().xdotool({"mousemove", "250", "180"});

    ASSERT_EQ(ask({"--menu"}, "ask.err"), 0) << work.read("ask.err");
    auto menu = display().waitForWindow(kMenu);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->rect.left, 250);
    EXPECT_EQ(menu->rect.top, 180);
    // Keys are sent only once the menu holds the keyboard; sooner, they could reach another
    // window.
    ASSERT_TRUE(display().waitUntilKeyboardHeld());
    display().xdotool({"key", "Escape"});
    EXPECT_TRUE(display().waitUntilGone(kMenu));

    // Asking again shows the menu opens anew after Escape closed it.
    ASSERT_EQ(ask({"--menu"}, "ask.err"), 0) << work.read("ask.err");
    ASSERT_TRUE(display().waitForWindow(kMenu));
    ASSERT_TRUE(display().waitUntilKeyboardHeld());
    // M chooses &Mark, whose `touch marked` runs in the work directory.
    display().xdotool({"key", "m"});
    EXPECT_TRUE(appears(work.file("marked"))) << errorsOf(1);
    EXPECT_EQ(errorsOf(1), "");
}

TEST_F(RunningCopyOnDisplay, AFunctionOpensAbout) {
    auto tivor = startTivor(settings());
    ASSERT_TRUE(display().waitForWindow(kIcon)) << errorsOf(1);
    ASSERT_EQ(ask({"--function", "@About"}, "ask.err"), 0) << work.read("ask.err");
    EXPECT_TRUE(display().waitForWindow("About Tivor"));
}

TEST_F(RunningCopyOnDisplay, WithNoCopyRunningItSaysSoAndShowsNothing) {
    // Both kinds of request fail alike when no copy is running.
    for (auto arguments : {std::vector<std::string>{"--menu"}, std::vector<std::string>{"--function", "@About"}}) {
        EXPECT_EQ(ask(arguments, "ask.err"), 1);
        EXPECT_EQ(work.read("ask.err"), "tvr: Tivor is not running\n");
    }
    EXPECT_TRUE(display().windowsNamed(kMenu).empty());
    EXPECT_TRUE(display().windowsNamed("About Tivor").empty());
    EXPECT_TRUE(display().windowsNamed(kIcon).empty());
}

TEST_F(RunningCopyOnDisplay, AnUnknownFunctionListsTheNames) {
    auto tivor = startTivor(settings());
    ASSERT_TRUE(display().waitForWindow(kIcon)) << errorsOf(1);
    // The error names the unknown function and lists the built-in ones, @About first.
    EXPECT_EQ(ask({"--function", "@Nothing"}, "ask.err"), 2);
    EXPECT_NE(work.read("ask.err").find("unknown function '@Nothing'; the built-in functions are: @About,"),
              std::string::npos)
        << work.read("ask.err");
}
