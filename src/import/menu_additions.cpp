/*
 * Plans where new menu lines go and which record ids they take, without changing the stored menu.
 * placeAdditions feeds each group to a Placement, which matches it against the menu's top-level
 * sub-menus by shown title. It then either queues the group's items before that sub-menu's closing
 * line or appends a new sub-menu at the end, taking ids from a list of free ids in order. finish
 * interleaves the queued lines with the existing Title values to give the menu's full new list.
 */
#include "import/menu_additions.h"

#include <algorithm>
#include <map>

namespace applications {

namespace {

constexpr int kLastId = 999;

struct SubMenu {
    std::string shownTitle;
    std::size_t closingLine;  // the menu's size when it is never closed
};

char lowerCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The title as the menu shows it, compared without regard to case.
std::string shown(std::string_view title) {
    std::string text;
    for (std::size_t i = 0; i < title.size(); ++i) {
        // '&' is dropped and the next character kept, so "&&" shows as one '&' and "&File"
        // compares as "file"; a trailing '&' ends the text. Only ASCII letters are lowered.
        if (title[i] == '&' && ++i == title.size()) break;
        text += lowerCase(title[i]);
    }
    return text;
}

// Depth follows the menu's own reading: a closing line at the top is ignored.
std::vector<SubMenu> topLevelSubMenus(const StoredMenu& menu) {
    std::vector<SubMenu> subMenus;
    int depth = 0;
    for (std::size_t i = 0; i < menu.lines.size(); ++i) {
        char kind = menu.lines[i].execute.empty() ? '\0' : menu.lines[i].execute.front();
        // depth++ == 0 holds only for a '{' at depth 0, so nested sub-menus are not listed.
        if (kind == '{' && depth++ == 0)
            subMenus.push_back({shown(menu.lines[i].title), menu.lines.size()});
        // depth > 0 means a sub-menu was pushed, so back() exists; closingLine is set only when
        // the depth returns to 0.
        if (kind == '}' && depth > 0 && --depth == 0) subMenus.back().closingLine = i;
    }
    return subMenus;
}

std::vector<int> freeIds(const StoredMenu& menu) {
    std::vector<bool> used(kLastId + 1, false);
    for (const MenuLine& line : menu.lines)
        if (line.id >= 1 && line.id <= kLastId) used[static_cast<std::size_t>(line.id)] = true;
    std::vector<int> ids;
    // Ids start after NextID, a negative NextID counting as 0, so a free id at or below NextID is
    // never used. With NextID 5 and ids 6 and 8 in use, the list starts 7, 9, 10.
    for (int id = std::max(menu.nextId, 0) + 1; id <= kLastId; ++id)
        if (!used[static_cast<std::size_t>(id)]) ids.push_back(id);
    return ids;
}

class Placement {
public:
    explicit Placement(const StoredMenu& menu) : menu_(menu), ids_(freeIds(menu)) {
        result_.nextId = menu.nextId;
    }

    void add(const GroupAdditions& group) {
        if (group.items.empty()) return;
        // This is worked out from the stored menu alone, which never changes, so sub-menus
        // appended by earlier groups are not matched by later groups.
        std::vector<SubMenu> subMenus = topLevelSubMenus(menu_);
        std::string title = shown(group.title);
        auto existing = std::find_if(subMenus.begin(), subMenus.end(),
                                     [&](const SubMenu& s) { return s.shownTitle == title; });
        if (existing != subMenus.end()) {
            // An unclosed sub-menu has closingLine equal to the menu's size, so its new items land
            // after the last line.
            for (const NewItem& item : group.items)
                place(inserted_[existing->closingLine], item.title, item.execute,
                      item.workDirectory);
            return;
        }
        // Two ids go to the opening and closing lines, and at least one item is needed, hence
        // three. With 5 ids left, room is 3: three items go in and the rest are counted in
        // withoutId.
        std::size_t room = idsLeft() >= 3 ? idsLeft() - 2 : 0;
        std::size_t fitting = std::min(room, group.items.size());
        result_.withoutId += static_cast<int>(group.items.size() - fitting);
        if (fitting == 0) return;
        std::string name(group.title);
        place(appended_, name, "{", "");
        for (std::size_t i = 0; i < fitting; ++i)
            place(appended_, group.items[i].title, group.items[i].execute,
                  group.items[i].workDirectory);
        place(appended_, "End of " + name, "}", "");
    }

    MenuAdditions finish() {
        // i runs up to the menu's size inclusive so that lines inserted at that key, after the
        // last line, are emitted; inserted lines come before the existing line at their index.
        for (std::size_t i = 0; i <= menu_.lines.size(); ++i) {
            auto before = inserted_.find(i);
            if (before != inserted_.end())
                result_.titleValues.insert(result_.titleValues.end(), before->second.begin(),
                                           before->second.end());
            if (i < menu_.lines.size()) result_.titleValues.push_back(menu_.lines[i].titleValue);
        }
        // New sub-menus follow every existing line, in the order their groups were added.
        result_.titleValues.insert(result_.titleValues.end(), appended_.begin(), appended_.end());
        return std::move(result_);
    }

private:
    std::size_t idsLeft() const { return ids_.size() - handedOut_; }

    void place(std::vector<std::string>& lines, const std::string& title,
               const std::string& execute, const std::string& workDirectory) {
        // When the ids have run out, the item is counted but gets no line, so titleValues and
        // records stay in step.
        if (idsLeft() == 0) {
            ++result_.withoutId;
            return;
        }
        int id = ids_[handedOut_++];
        lines.push_back(std::to_string(id) + "," + title);
        result_.records.push_back({id, execute, workDirectory});
        // nextId ends as the highest id handed out, or the stored NextID when none were.
        result_.nextId = std::max(result_.nextId, id);
    }

    // menu_ refers to the menu given to the constructor, which must outlive the Placement.
    const StoredMenu& menu_;
    std::vector<int> ids_;
    std::size_t handedOut_ = 0;
    // New lines before the line of that index; at the menu's size, after the last.
    std::map<std::size_t, std::vector<std::string>> inserted_;
    std::vector<std::string> appended_;
    MenuAdditions result_;
};

}  // namespace

MenuAdditions placeAdditions(const StoredMenu& menu, const std::vector<GroupAdditions>& groups) {
    Placement placement(menu);
    for (const GroupAdditions& group : groups) placement.add(group);
    return placement.finish();
}

}  // namespace applications
