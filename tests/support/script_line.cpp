/*
 * Parses one line as a whole script and expects either exactly one command with no errors, or no
 * command with exactly one error.
 */
#include "support/script_line.h"

#include <gtest/gtest.h>

namespace testing_support {

std::optional<headless::Command> commandOf(const std::string& line) {
    headless::Script script = headless::parseScript(line);
    if (script.lines.empty()) {
        EXPECT_EQ(script.errors.size(), 1u) << line;
        return std::nullopt;
    }
    EXPECT_EQ(script.lines.size(), 1u) << line;
    EXPECT_TRUE(script.errors.empty()) << line;
    return script.lines[0].command;
}

}  // namespace testing_support
