// Typing any language on a real display: keys go through the input method, so
// text in another alphabet (typed by xdotool through keys it maps for the
// purpose), dead keys and Compose reach a field as the characters they are,
// whatever the locale Tivor runs in.
#include <filesystem>

#include "x11/on_display.h"

namespace {

using testing_support::OnDisplay;

struct Typed {
    const char* name;
    const char* locale;                   // LC_ALL for Tivor
    std::vector<std::vector<std::string>> keys;  // xdotool's commands, after the program's path
    std::string arguments;                // what the program started gets, one a line
};

void PrintTo(const Typed& c, std::ostream* out) { *out << c.name; }

const Typed kTyped[] = {
    {"CyrillicAndCjkInTheCLocale", "C", {{"type", " \xD0\x96\xD1\x83\xD0\xBA \xE6\x97\xA5\xE6\x9C\xAC"}},
     "\xD0\x96\xD1\x83\xD0\xBA\n\xE6\x97\xA5\xE6\x9C\xAC\n"},
    {"CyrillicAndCjkInUtf8", "C.UTF-8", {{"type", " \xD0\x96\xD1\x83\xD0\xBA \xE6\x97\xA5\xE6\x9C\xAC"}},
     "\xD0\x96\xD1\x83\xD0\xBA\n\xE6\x97\xA5\xE6\x9C\xAC\n"},
    {"LatinAccentsTyped", "C", {{"type", " \xC3\xA9 \xC3\xBC"}}, "\xC3\xA9\n\xC3\xBC\n"},
    {"ADeadKeyThenALetter", "C.UTF-8", {{"type", " "}, {"key", "dead_acute", "e"}}, "\xC3\xA9\n"},
    {"ADeadKeyInTheCLocale", "C", {{"type", " "}, {"key", "dead_diaeresis", "u"}}, "\xC3\xBC\n"},
};

class TypingOnDisplay : public OnDisplay, public testing::WithParamInterface<Typed> {};

// The Run dialog, opened from the icon's system menu, starts a program that
// writes down its arguments; what was typed after its path is what it gets.
TEST_P(TypingOnDisplay, ReachesTheProgramStartedWhole) {
    const Typed& c = GetParam();
    std::string program = work.file("args");
    work.write("args", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + work.file("got.part") + "\"\nmv \"" +
                           work.file("got.part") + "\" \"" + work.file("got") + "\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);

    auto tivor = startTivor("[icon]\nstayput=1\nx=100\ny=100\n", {}, {std::string("LC_ALL=") + c.locale});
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
    EXPECT_EQ(work.read("got"), c.arguments);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypingOnDisplay, testing::ValuesIn(kTyped),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
