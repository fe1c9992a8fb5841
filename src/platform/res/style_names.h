// The constants a resource script may name without defining them: window,
// dialog and control styles, and the dialog command ids.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace res {

// The value of a constant by its exact (case-sensitive) name, as a C header gives it.
std::optional<uint32_t> knownConstant(std::string_view name);

}  // namespace res
