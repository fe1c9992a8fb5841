// How a stored value reads as a number: an optional sign and the leading
// decimal digits, kept in 16 bits as a 16-bit program would have kept them.
#pragma once

#include <cstdint>
#include <string_view>

namespace profile {

// Text without leading digits reads as 0 ("abc", "0x10" is 0).  The caller
// decides what an empty or missing value means.
uint16_t profileNumber(std::string_view value);

}  // namespace profile
