// A program's parameter text split into the argument vector it is started with.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// Longer parameter text is cut to this many bytes before it is split.
constexpr std::size_t kLongestArgumentText = 4096;

// Spaces separate arguments; a double quote starts or ends a quoted stretch in
// which spaces are part of the argument, and is itself dropped ("" is an empty
// argument; an unclosed quote runs to the end).  Nothing else is special: a
// backslash is a DOS path separator, not an escape, so a double quote cannot be
// part of an argument.
std::vector<std::string> splitArguments(std::string_view text);

}  // namespace shell
