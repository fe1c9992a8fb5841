// A profile change another program finished is told before input that came
// after it: a click following an editor's save must find the saved settings.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/machine/watched_descriptors.h"
#include "platform/test_program.h"
#include "support/session.h"

using testing_support::TemporaryDirectory;

namespace {

size_t firstIndexOf(UINT message) {
    const auto& seen = test_program::state().seen;
    auto found = std::find_if(seen.begin(), seen.end(), [&](const test_program::Seen& s) { return s.message == message; });
    return static_cast<size_t>(found - seen.begin());
}

}  // namespace

TEST(ProfileNews, IsToldBeforeAClickThatCameAfterIt) {
    TemporaryDirectory windows;
    windows.write("tivor.ini", "[menu]\nhotKey=1\n");
    test_program::run("start\n", windows.path(), [&](HWND window) {
        char value[8];
        GetPrivateProfileString("menu", "hotKey", "", value, sizeof value, "tivor.ini");
        // Both wait for the program at once: the editor's save, then the click.
        windows.write("tivor.ini", "[menu]\nhotKey=2\n");
        host::readEveryDescriptor();
        PostMessage(window, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    });
    size_t news = firstIndexOf(WM_WININICHANGE);
    size_t click = firstIndexOf(WM_LBUTTONDOWN);
    ASSERT_LT(click, test_program::state().seen.size());
    ASSERT_LT(news, test_program::state().seen.size()) << "the change was never told";
    EXPECT_LT(news, click);
}
