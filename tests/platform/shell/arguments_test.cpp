// Parameter text split into the arguments a program is started with.
#include "platform/shell/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct SplitCase {
    const char* text;
    std::vector<std::string> arguments;
};

// Spaces separate arguments and double quotes group text. The quotes are dropped and join whatever
// touches them, so pre"quoted part"post is one argument. A pair of quotes alone gives an empty
// argument, and an unclosed quote runs to the end. Backslash and caret stay plain characters, so
// back\"slash opens a quote instead of escaping one.
const SplitCase kCases[] = {
    {"", {}},
    {"   ", {}},
    {"a", {"a"}},
    {"  one   two three  ", {"one", "two", "three"}},
    {R"("My Documents\a b.txt")", {R"(My Documents\a b.txt)"}},
    {R"(-f "x y" z)", {"-f", "x y", "z"}},
    {R"(pre"quoted part"post next)", {"prequoted partpost", "next"}},
    {R"("" "")", {"", ""}},
    {R"(a "" b)", {"a", "", "b"}},
    {R"("unclosed quote runs on)", {"unclosed quote runs on"}},
    {R"(C:\WIN\ "tab	stays" back\"slash)", {R"(C:\WIN\)", "tab\tstays", R"(back\slash)"}},
    {"^.txt", {"^.txt"}},
};

TEST(SplitArguments, SpacesSeparateAndDoubleQuotesGroup) {
    for (const SplitCase& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(shell::splitArguments(c.text), c.arguments);
    }
}

TEST(SplitArguments, OverlongTextIsCutBeforeSplitting) {
    // With N as kLongestArgumentText, the text is N+2 characters: N-2 letters, a space and bcd.
    // Cut to N, it ends just after b, so the second argument is b alone.
    std::string text(shell::kLongestArgumentText - 2, 'a');
    text += " bcd";
    auto arguments = shell::splitArguments(text);
    ASSERT_EQ(arguments.size(), 2u);
    EXPECT_EQ(arguments[0].size(), shell::kLongestArgumentText - 2);
    EXPECT_EQ(arguments[1], "b");
}

}  // namespace
