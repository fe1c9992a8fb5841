// One line of a headless script, read as the session would read it.
#pragma once

#include <optional>
#include <string>

#include "platform/host/headless/script.h"

namespace testing_support {

// The command the line holds, or nothing when the script reader refuses it
// (with exactly one error, which the calling test checks).
std::optional<headless::Command> commandOf(const std::string& line);

}  // namespace testing_support
