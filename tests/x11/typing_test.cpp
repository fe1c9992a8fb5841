// Typing any language on a real display: keys go through the input method, so
// text in another alphabet (typed by xdotool through keys it maps for the
// purpose), dead keys and Compose reach a field as the characters they are,
// whatever the locale Tivor runs in.
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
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

// Tivor with its Run dialog open, and a program that writes down its
// arguments, one a line, for the dialog to start.
class RunDialogOnDisplay : public OnDisplay {
protected:
    std::string recorder() {
        std::string program = work.file("args");
        std::string part = work.file("got.part");
        work.write("args", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + part + "\"\nmv \"" + part +
                               "\" \"" + work.file("got") + "\"\n");
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return program;
    }

    // The Run dialog, opened from the icon's system menu, with the keyboard.
    bool openRun(const std::string& locale) {
        tivor_ = startTivor("[icon]\nstayput=1\nx=100\ny=100\n", {}, {"LC_ALL=" + locale});
        auto icon = display().waitForWindow(kIcon);
        if (!icon || !openIconSystemMenu(*icon)) return false;
        display().xdotool({"key", "r"});
        auto dialog = display().waitForWindow("Run");
        return dialog && display().waitForFocus(dialog->id);
    }

    // What the program started got, once it has run.
    std::optional<std::string> arguments() {
        if (!appears(work.file("got"))) return std::nullopt;
        return work.read("got");
    }

private:
    std::unique_ptr<testing_support::Process> tivor_;
};

class TypingOnDisplay : public RunDialogOnDisplay, public testing::WithParamInterface<Typed> {};

// What was typed after the program's path is what the program gets.
TEST_P(TypingOnDisplay, ReachesTheProgramStartedWhole) {
    const Typed& c = GetParam();
    std::string program = recorder();
    ASSERT_TRUE(openRun(c.locale)) << errorsOf(1);
    display().xdotool({"type", program});
    for (const auto& command : c.keys) display().xdotool(command);
    display().xdotool({"key", "Return"});
    EXPECT_EQ(arguments(), c.arguments) << errorsOf(1);
}

// The field takes Ctrl+A and Ctrl+V as every desktop does, and what another
// program copied in UTF-8 is pasted whole.
TEST_F(RunDialogOnDisplay, ControlAReplacesTheLineAndControlVPastesAnotherProgramsCopy) {
    std::string program = recorder();
    work.write("copied", " \xD0\x96\xD1\x83\xD0\xBA \xE6\x97\xA5");
    testing_support::Process xclip(
        {"xclip", "-selection", "clipboard", "-t", "UTF8_STRING", "-i", work.file("copied")},
        {"DISPLAY=" + display().name()});
    ASSERT_TRUE(xclip.started());
    ASSERT_EQ(xclip.waitForExit(), 0);
    ASSERT_TRUE(openRun("C")) << errorsOf(1);
    display().xdotool({"type", "typed by mistake"});
    display().xdotool({"key", "ctrl+a"});
    display().xdotool({"type", program});
    display().xdotool({"key", "ctrl+v"});
    display().xdotool({"key", "Return"});
    EXPECT_EQ(arguments(), "\xD0\x96\xD1\x83\xD0\xBA\n\xE6\x97\xA5\n") << errorsOf(1);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypingOnDisplay, testing::ValuesIn(kTyped),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
