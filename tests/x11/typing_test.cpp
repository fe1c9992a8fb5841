// Typing any language on a real display: keys go through the input method, so
// text in another alphabet (typed by xdotool through keys it maps for the
// purpose), dead keys and Compose reach a field as the characters they are,
// whatever the locale Tivor runs in.
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "x11/on_display.h"

namespace {

using testing_support::OnDisplay;

struct Typed {
    const char* name;
    const char* locale;  // LC_ALL for Tivor
    // xdotool's commands, after the program's path
    std::vector<std::vector<std::string>> keys;
    std::string arguments;  // what the program started gets, one a line
};

void PrintTo(const Typed& c, std::ostream* out) { *out << c.name; }

// xdotool types a character the keyboard lacks by mapping a spare key to it for
// a moment; a key press is read by the mapping of when it is read, so keys
// come slowly enough for each to be read while its mapping holds.
const std::string kSlowly[] = {"--delay", "150"};

std::vector<std::string> slowly(const char* command, std::vector<std::string> rest) {
    rest.insert(rest.begin(), std::begin(kSlowly), std::end(kSlowly));
    rest.insert(rest.begin(), command);
    return rest;
}

const std::string kCyrillicAndCjk = " \xD0\x96\xD1\x83\xD0\xBA \xE6\x97\xA5\xE6\x9C\xAC";
const std::string kTheirArguments = "\xD0\x96\xD1\x83\xD0\xBA\n\xE6\x97\xA5\xE6\x9C\xAC\n";

const Typed kTyped[] = {
    {"CyrillicAndCjkInTheCLocale", "C", {slowly("type", {kCyrillicAndCjk})}, kTheirArguments},
    {"CyrillicAndCjkInUtf8", "C.UTF-8", {slowly("type", {kCyrillicAndCjk})}, kTheirArguments},
    {"LatinAccentsTyped", "C", {slowly("type", {" \xC3\xA9 \xC3\xBC"})}, "\xC3\xA9\n\xC3\xBC\n"},
    {"ADeadKeyThenALetter", "C.UTF-8", {{"type", " "}, slowly("key", {"dead_acute", "e"})},
     "\xC3\xA9\n"},
    {"ADeadKeyInTheCLocale", "C", {{"type", " "}, slowly("key", {"dead_diaeresis", "u"})},
     "\xC3\xBC\n"},
};

class TypingOnDisplay : public OnDisplay, public testing::WithParamInterface<Typed> {};

// The Run dialog, opened from the icon's system menu, starts a program that
// writes down its arguments; what was typed after its path is what it gets.
TEST_P(TypingOnDisplay, ReachesTheProgramStartedWhole) {
    const Typed& c = GetParam();
    std::string program = work.file("args");
    std::string part = work.file("got.part");
    work.write("args", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + part + "\"\nmv \"" + part +
                           "\" \"" + work.file("got") + "\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    auto tivor = startTivor("[icon]\nstayput=1\nx=100\ny=100\n", {},
                            {std::string("LC_ALL=") + c.locale});
    auto icon = display().waitForWindow(kIcon);
    ASSERT_TRUE(icon) << errorsOf(1);
    ASSERT_TRUE(openIconSystemMenu(*icon));
    display().xdotool({"key", "r"});
    auto dialog = display().waitForWindow("Run");
    ASSERT_TRUE(dialog && display().waitForFocus(dialog->id)) << errorsOf(1);
    display().xdotool({"type", program});
    for (const auto& command : c.keys) display().xdotool(command);
    display().xdotool({"key", "Return"});

    ASSERT_TRUE(appears(work.file("got"))) << errorsOf(1);
    EXPECT_EQ(work.read("got"), c.arguments) << errorsOf(1);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypingOnDisplay, testing::ValuesIn(kTyped),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
