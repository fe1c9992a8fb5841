// The script's typing and clipboard commands: how they are read, and where typed
// characters arrive.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/host/headless/script.h"
#include "platform/user/input/input.h"
#include "support/script_line.h"
#include "support/session.h"
#include "platform/test_program.h"

namespace {

struct TextLine {
    const char* line;
    bool valid;
    bool typed;  // a type command, else a clipboard command
    const char* text;
};

class TextCommands : public testing::TestWithParam<TextLine> {};

TEST_P(TextCommands, TakeTheRestOfTheLine) {
    const TextLine& c = GetParam();
    auto parsed = testing_support::commandOf(c.line);
    ASSERT_EQ(parsed.has_value(), c.valid);
    if (!parsed) return;
    const auto& command = *parsed;
    if (c.typed) {
        const auto* type = std::get_if<headless::TypeCommand>(&command);
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(type->text, c.text);
    } else {
        const auto* clipboard = std::get_if<headless::ClipboardCommand>(&command);
        ASSERT_NE(clipboard, nullptr);
        EXPECT_EQ(clipboard->text, c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, TextCommands,
                         testing::Values(TextLine{"type hello world", true, true, "hello world"},
                                         TextLine{"type   two  blanks kept  ", true, true,
                                                  "two  blanks kept"},
                                         TextLine{"type a # said after a blank", true, true, "a"},
                                         TextLine{"type C#", true, true, "C#"},
                                         TextLine{"type café", true, true, "caf\xC3\xA9"},
                                         TextLine{"type", false, true, ""},
                                         TextLine{"clipboard C:\\WINDOWS\\NOTEPAD.EXE", true, false,
                                                  "C:\\WINDOWS\\NOTEPAD.EXE"},
                                         TextLine{"clipboard", true, false, ""}));

TEST(Typing, EachByteReachesTheWindowWithTheKeyboardAsACharacter) {
    testing_support::TemporaryDirectory windows;
    test_program::run("start\ntype Ab é\n", windows.path());
    std::vector<WPARAM> characters;
    for (const auto& seen : test_program::seenOf(WM_CHAR)) characters.push_back(seen.wParam);
    EXPECT_EQ(characters, (std::vector<WPARAM>{'A', 'b', ' ', 0xC3, 0xA9}));
    // No key was pressed for them.
    EXPECT_TRUE(test_program::seenOf(WM_KEYDOWN).empty());
}

}  // namespace

// Keys pressed faster than the program reads them go where the keyboard is when
// each is read: a Tab that moves the focus takes the keys after it along.
TEST(Typing, KeysTypedAheadFollowTheFocusTheyFind) {
    testing_support::TemporaryDirectory windows;
    HWND first = 0, second = 0;
    test_program::state().onMessage = [&](HWND window, UINT message, WPARAM wParam,
                                          LPARAM) -> std::optional<LRESULT> {
        if (message == WM_KEYDOWN && wParam == VK_TAB && window == first) SetFocus(second);
        return std::nullopt;
    };
    test_program::run("start\n", windows.path(), [&](HWND window) {
        HINSTANCE instance = static_cast<HINSTANCE>(GetWindowWord(window, GWW_HINSTANCE));
        first = CreateWindow("TestWindow", "first", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, window, 0,
                             instance, nullptr);
        second = CreateWindow("TestWindow", "second", WS_CHILD | WS_VISIBLE, 0, 30, 50, 20, window,
                              0, instance, nullptr);
        SetFocus(first);
        for (INT key : {VK_TAB, VK_SPACE}) {
            user::input::press(key);
            user::input::release(key);
        }
    });
    test_program::state().onMessage = nullptr;
    std::vector<std::pair<HWND, WPARAM>> keys;
    for (const auto& seen : test_program::seenOf(WM_KEYDOWN)) keys.emplace_back(seen.window, seen.wParam);
    for (const auto& seen : test_program::seenOf(WM_KEYUP)) keys.emplace_back(seen.window, seen.wParam);
    EXPECT_EQ(keys, (std::vector<std::pair<HWND, WPARAM>>{
                        {first, VK_TAB}, {second, VK_SPACE}, {second, VK_TAB}, {second, VK_SPACE}}));
}

namespace {

// The characters the program's window got while the keys were pressed.
std::vector<WPARAM> charactersFrom(const std::function<void()>& keys) {
    testing_support::TemporaryDirectory windows;
    test_program::run("start\n", windows.path(), [&](HWND) { keys(); });
    std::vector<WPARAM> characters;
    for (const auto& seen : test_program::seenOf(WM_CHAR)) characters.push_back(seen.wParam);
    return characters;
}

void tap(INT key) {
    user::input::press(key);
    user::input::release(key);
}

}  // namespace

// Control with a letter translates to the letter's control code, as Windows
// gave it, never to the letter: fields read these as their shortcuts.
TEST(Typing, ControlWithALetterGivesItsControlCodeNeverTheLetter) {
    struct Case {
        const char* name;
        std::vector<INT> held;
        INT key;
        std::vector<WPARAM> characters;
    };
    const Case cases[] = {
        {"a letter alone", {}, 'A', {'a'}},
        {"with shift", {VK_SHIFT}, 'A', {'A'}},
        {"control and A", {VK_CONTROL}, 'A', {0x01}},
        {"control and Z", {VK_CONTROL}, 'Z', {0x1A}},
        {"control, shift and V", {VK_CONTROL, VK_SHIFT}, 'V', {0x16}},
        {"control and a digit", {VK_CONTROL}, '1', {}},
        {"control and space", {VK_CONTROL}, VK_SPACE, {' '}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto characters = charactersFrom([&] {
            for (INT held : c.held) user::input::press(held);
            tap(c.key);
            for (INT held : c.held) user::input::release(held);
        });
        EXPECT_EQ(characters, c.characters);
    }
}

// A key whose keyboard layout types something else than the key would on its
// own (Caps Lock, a second alphabet on the letter keys) gives what the layout
// types, each byte a WM_CHAR, and not the key's own letter.
TEST(Typing, AKeyTypesWhatItsLayoutSays) {
    struct Case {
        const char* name;
        std::string typed;
        std::vector<WPARAM> characters;
    };
    const Case cases[] = {
        {"caps lock", "A", {'A'}},
        {"Cyrillic on the A key", "\xD1\x84", {0xD1, 0x84}},
        {"nothing", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto characters = charactersFrom([&] {
            user::input::pressTyping('A', c.typed);
            user::input::release('A');
            tap('B');
        });
        std::vector<WPARAM> expected = c.characters;
        expected.push_back('b');  // the next key is as it always was
        EXPECT_EQ(characters, expected);
    }
}
