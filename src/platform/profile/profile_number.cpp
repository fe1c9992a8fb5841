#include "platform/profile/profile_number.h"

namespace profile {

uint16_t profileNumber(std::string_view value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) {
        negative = value[i] == '-';
        ++i;
    }
    // Only the low 16 bits survive, so each step may drop the rest: any number
    // of digits is safe.
    uint32_t number = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        number = (number * 10 + static_cast<uint32_t>(value[i] - '0')) & 0xFFFF;
    if (negative) number = (0x10000 - number) & 0xFFFF;
    return static_cast<uint16_t>(number);
}

}  // namespace profile
