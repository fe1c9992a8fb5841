// Where new lines go on the menu, and the record ids they get.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "import/menu_records.h"

namespace applications {

struct NewItem {
    std::string title;
    std::string execute;
    std::string workDirectory;
};

struct GroupAdditions {
    std::string_view title;
    std::vector<NewItem> items;  // in their order on the menu
};

struct MenuAdditions {
    std::vector<std::string> titleValues;  // every line's Title value afterwards
    std::vector<NewRecord> records;        // in the order their ids were handed out
    int nextId = 0;
    int withoutId = 0;  // items left out because the ids ran out
};

// Each group's items go at the end of the top-level sub-menu of the same
// title (as shown: '&' marks aside, case aside), before its closing line;
// a group the menu has no sub-menu for becomes one at the end of the menu,
// its closing line titled "End of TITLE" as the Menu Editor titles it.
// Groups come in the order given.  Ids are handed out upward from the one
// after NextID, passing those in use, up to 999; a new sub-menu is made only
// with room for itself and one item.
MenuAdditions placeAdditions(const StoredMenu& menu, const std::vector<GroupAdditions>& groups);

}  // namespace applications
