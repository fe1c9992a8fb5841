/*
 * Maps an application's main categories to one of the menu's sub-menu titles through a fixed table
 * and returns the title's index in kMenuGroups.
 */
#include "import/menu_groups.h"

#include <algorithm>
#include <utility>

namespace applications {

namespace {

// Several categories share a title; a title missing from kMenuGroups would make indexOf return
// kMenuGroups.size().
constexpr std::pair<std::string_view, std::string_view> kMainCategories[] = {
    {"AudioVideo", "Sound and Video"}, {"Audio", "Sound and Video"}, {"Video", "Sound and Video"},
    {"Development", "Programming"},    {"Education", "Education"},   {"Game", "Games"},
    {"Graphics", "Graphics"},          {"Network", "Internet"},      {"Office", "Office"},
    {"Science", "Science"},            {"Settings", "Settings"},     {"System", "System Tools"},
    {"Utility", "Accessories"},
};

std::size_t indexOf(std::string_view title) {
    return static_cast<std::size_t>(std::find(kMenuGroups.begin(), kMenuGroups.end(), title) -
                                    kMenuGroups.begin());
}

}  // namespace

std::size_t menuGroupFor(const std::vector<std::string>& categories) {
    // Categories are tried in the application's order, not the table's, so {"Game", "Utility"}
    // gives Games.
    for (const std::string& category : categories)
        for (const auto& [name, title] : kMainCategories)
            if (category == name) return indexOf(title);
    return indexOf("Other");
}

}  // namespace applications
