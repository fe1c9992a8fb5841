// Text laid out in lines, as static controls show it: a new line at each line
// end, and, given a width, between words wherever the next word would not fit.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace user::controls {

// A word wider than `width` stays whole on a line of its own (and is cut where
// it is drawn).  With `mnemonics`, '&' marks are not counted in the widths.
std::vector<std::string> textLines(std::string_view text, std::optional<int> width, bool mnemonics);

}  // namespace user::controls
