// The sub-menus applications are put in, after their main category.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace applications {

// The sub-menus' titles, in the order they take on the menu: alphabetical,
// with "Other" last.
constexpr std::array<std::string_view, 12> kMenuGroups = {
    "Accessories", "Education", "Games",    "Graphics",        "Internet",     "Office",
    "Programming", "Science",   "Settings", "Sound and Video", "System Tools", "Other"};

// The index in kMenuGroups of the first main category among `categories`
// (Audio and Video going with AudioVideo); "Other" when there is none.
std::size_t menuGroupFor(const std::vector<std::string>& categories);

}  // namespace applications
