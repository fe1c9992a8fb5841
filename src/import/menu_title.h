// An application's name as the title of a menu line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace applications {

// The menu shows a title as UTF-8 when all of it is valid UTF-8, so the name
// is kept valid: a byte that is not part of a UTF-8 character becomes '?'.
// Control characters become spaces, blanks at either end go.  A comma would
// end the title where the record splits at commas, so it becomes U+201A
// SINGLE LOW-9 QUOTATION MARK, which looks like one; an '&' would mark the
// next letter as the line's key, so it is doubled.  The title is cut to
// `longest` bytes between characters.  "" when nothing is left.
std::string menuTitle(std::string_view name, std::size_t longest);

}  // namespace applications
