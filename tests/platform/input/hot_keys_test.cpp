// Hot keys: a combination a program has taken reaches its window as WM_HOTKEY,
// and nothing else; one another program holds cannot be taken.
#include <gtest/gtest.h>

#include "platform/test_program.h"
#include "support/captured_errors.h"
#include "support/session.h"

using testing_support::TemporaryDirectory;

namespace {

// The id the program gives its hot key. WM_HOTKEY carries it back in wParam.
constexpr INT kId = 7;
// The virtual-key code after F5.
constexpr INT VK_F6 = VK_F5 + 1;

// The program takes Ctrl+F5 as it starts.
std::function<void(HWND)> takingCtrlF5(BOOL& taken) {
    // taken is captured by reference, so the caller's BOOL must outlive the run. The result is
    // stored when the program's window has been created.
    return [&taken](HWND window) { taken = RegisterHotKey(window, kId, MOD_CONTROL, VK_F5); };
}

// Counts WM_KEYDOWN messages for one key among those the test program saw.
size_t keyDownsOf(INT key) {
    size_t count = 0;
    for (const auto& seen : test_program::seenOf(WM_KEYDOWN)) count += seen.wParam == key;
    return count;
}

}  // namespace

TEST(HotKeys, TheCombinationComesAsWmHotKeyAndAsNothingElse) {
    TemporaryDirectory windows;
    BOOL taken = FALSE;
    // Ctrl is held down across a single F5 press.
    test_program::run("start\ndown VK_CONTROL\nkey VK_F5\nup VK_CONTROL\n", windows.path(), takingCtrlF5(taken));
    ASSERT_TRUE(taken);
    auto hotKeys = test_program::seenOf(WM_HOTKEY);
    ASSERT_EQ(hotKeys.size(), 1u);
    EXPECT_EQ(hotKeys[0].wParam, kId);
    // lParam carries the modifiers in its low word and the key in its high word.
    EXPECT_EQ(hotKeys[0].lParam, MAKELPARAM(MOD_CONTROL, VK_F5));
    EXPECT_EQ(keyDownsOf(VK_F5), 0u);
    // Only F5 is taken over; Ctrl itself still reaches the window as a key down.
    EXPECT_EQ(keyDownsOf(VK_CONTROL), 1u);
}

TEST(HotKeys, OnlyTheExactModifiersMatch) {
    // With Shift as well, or without Ctrl, F5 is an ordinary key.
    TemporaryDirectory windows;
    BOOL taken = FALSE;
    // F5 is first pressed with both Ctrl and Shift, then with nothing held. Both presses come as
    // ordinary keys.
    test_program::run("start\ndown VK_CONTROL\ndown VK_SHIFT\nkey VK_F5\nup VK_SHIFT\nup VK_CONTROL\nkey VK_F5\n",
                      windows.path(), takingCtrlF5(taken));
    ASSERT_TRUE(taken);
    EXPECT_TRUE(test_program::seenOf(WM_HOTKEY).empty());
    EXPECT_EQ(keyDownsOf(VK_F5), 2u);
}

TEST(HotKeys, ACombinationAnotherProgramHoldsCannotBeTaken) {
    TemporaryDirectory windows;
    // Starts TRUE so that the check below proves RegisterHotKey returned FALSE.
    BOOL taken = TRUE;
    // Collects the error lines the platform writes during the session into this file.
    testing_support::CapturedErrors errors(windows.file("errors"));
    // The taken line marks Ctrl+F5 as already held by another program before the test program
    // starts.
    test_program::run("taken VK_F5 ctrl\nstart\ndown VK_CONTROL\nkey VK_F5\n", windows.path(), takingCtrlF5(taken));
    auto said = errors.lines();
    EXPECT_FALSE(taken);
    EXPECT_TRUE(test_program::seenOf(WM_HOTKEY).empty());
    // Ctrl+F5 then reaches the window as an ordinary key down.
    EXPECT_EQ(keyDownsOf(VK_F5), 1u);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find(": cannot take the hot key Ctrl+F5: another program holds it"), std::string::npos)
        << said[0];
}

TEST(HotKeys, GivenBackTheKeyIsOrdinaryAgain) {
    TemporaryDirectory windows;
    BOOL taken = FALSE, again = FALSE, retaken = FALSE;
    // All three registrations happen at start, before any key. F5 is then ordinary, while each of
    // the three F6 presses gives a WM_HOTKEY.
    test_program::run("start\nkey F6\nkey VK_F5\nkey F6\nkey F6\n", windows.path(), [&](HWND window) {
        taken = RegisterHotKey(window, kId, 0, VK_F5);
        // The same id again moves the hot key to the new combination.
        retaken = RegisterHotKey(window, kId, 0, VK_F6);
        // F6 is already held under kId, so a second id cannot take the same combination.
        again = RegisterHotKey(window, kId + 1, 0, VK_F6);
    });
    EXPECT_TRUE(taken);
    EXPECT_TRUE(retaken);
    EXPECT_FALSE(again) << "one combination, one hot key";
    EXPECT_EQ(test_program::seenOf(WM_HOTKEY).size(), 3u);
    EXPECT_EQ(keyDownsOf(VK_F5), 1u);
}

TEST(HotKeys, NeitherAMouseButtonNorAModifierAlone) {
    TemporaryDirectory windows;
    std::vector<BOOL> results;
    test_program::run("start\n", windows.path(), [&](HWND window) {
        // A mouse button, each modifier key on its own, and 0 and 300, which are not key codes.
        for (int key : std::initializer_list<int>{VK_LBUTTON, VK_CONTROL, VK_SHIFT, VK_MENU, 0, 300})
            results.push_back(RegisterHotKey(window, 1, 0, static_cast<UINT>(key)));
        results.push_back(RegisterHotKey(window, 1, 0x0100, VK_F5));  // an unknown modifier
        results.push_back(RegisterHotKey(0, 1, 0, VK_F5));           // no window
    });
    // Six keys, the unknown modifier and the null window make eight calls, and every one of them
    // is refused.
    EXPECT_EQ(results, std::vector<BOOL>(8, FALSE));
}
