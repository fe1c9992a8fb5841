// Menus: creating, filling, emptying and destroying them.
#include "platform/user/menus/menus.h"

#include <algorithm>
#include <map>
#include <optional>

namespace user::menus {

namespace {

// Menu handles come from their own range, far from window handles, which makes
// a menu handle passed as a window (or the reverse) easy to spot.
constexpr HMENU kFirstHandle = 0x1000;
constexpr HMENU kLastHandle = 0xFFFE;

std::map<HMENU, Menu> table;
HMENU nextHandle = kFirstHandle;

// A freed handle is not issued again until the range has gone round, so that a
// stale handle kept by a program finds nothing rather than someone else's menu.
HMENU newHandle() {
    for (size_t tries = 0; tries <= kLastHandle - kFirstHandle; ++tries) {
        HMENU candidate = nextHandle;
        nextHandle = nextHandle >= kLastHandle ? kFirstHandle : static_cast<HMENU>(nextHandle + 1);
        if (!table.count(candidate)) return candidate;
    }
    return 0;
}

// True when `ancestor` is `menu` or holds it, however deep.
bool holds(HMENU ancestor, HMENU menu) {
    for (const Menu* m = find(menu); m; m = find(m->parent))
        if (m->handle == ancestor) return true;
    return false;
}

void detachFromParent(const Menu& menu) {
    Menu* parent = find(menu.parent);
    if (!parent) return;
    std::erase_if(parent->items, [&](const Item& item) { return item.popup() == menu.handle; });
    parent->changed();
}

void destroyTree(HMENU handle) {
    auto found = table.find(handle);
    if (found == table.end()) return;
    std::vector<Item> items = std::move(found->second.items);
    table.erase(found);
    for (const Item& item : items)
        if (HMENU submenu = item.popup(); submenu && find(submenu) && find(submenu)->parent == handle)
            destroyTree(submenu);
}

// Where DeleteMenu by command finds its item: the first match in the order a
// person would read the menu, sub-menus included.
struct Found {
    Menu* menu;
    size_t index;
};

std::optional<Found> findCommand(HMENU handle, UINT id) {
    Menu* menu = find(handle);
    if (!menu) return std::nullopt;
    for (size_t i = 0; i < menu->items.size(); ++i) {
        const Item& item = menu->items[i];
        if (item.isPopup()) {
            if (auto inside = findCommand(item.popup(), id)) return inside;
        } else if (item.id == id) {
            return Found{menu, i};
        }
    }
    return std::nullopt;
}

}  // namespace

bool Item::isSeparator() const {
    if (flags & MF_SEPARATOR) return true;
    return !isPopup() && id == 0 && text.empty();
}

Menu* find(HMENU handle) {
    auto found = table.find(handle);
    return found == table.end() ? nullptr : &found->second;
}

HMENU create() {
    HMENU handle = newHandle();
    if (handle) table[handle].handle = handle;
    return handle;
}

bool destroy(HMENU handle) {
    Menu* menu = find(handle);
    if (!menu) return false;
    detachFromParent(*menu);
    destroyTree(handle);
    return true;
}

bool appendPopup(HMENU handle, HMENU submenuHandle, UINT flags, std::string_view text) {
    Menu* menu = find(handle);
    Menu* submenu = find(submenuHandle);
    if (!menu || !submenu || submenu->parent || holds(submenuHandle, handle)) return false;
    submenu->parent = handle;
    menu->items.push_back({flags, submenuHandle, std::string(text)});
    menu->changed();
    return true;
}

}  // namespace user::menus

HMENU CreateMenu() { return user::menus::create(); }

HMENU CreatePopupMenu() { return user::menus::create(); }

BOOL AppendMenu(HMENU handle, UINT flags, UINT id, LPCSTR text) {
    flags &= static_cast<UINT>(~MF_BYPOSITION);
    if (flags & MF_POPUP)
        return user::menus::appendPopup(handle, static_cast<HMENU>(id), flags, text ? text : "")
                   ? TRUE
                   : FALSE;
    user::menus::Menu* menu = user::menus::find(handle);
    if (!menu) return FALSE;
    // A separator has no text, whatever the caller passed.
    std::string itemText = (flags & MF_SEPARATOR) || !text ? "" : text;
    menu->items.push_back({flags, id, std::move(itemText)});
    menu->changed();
    return TRUE;
}

BOOL DeleteMenu(HMENU handle, UINT position, UINT flags) {
    user::menus::Menu* menu = user::menus::find(handle);
    if (!menu) return FALSE;
    size_t index = position;
    if (!(flags & MF_BYPOSITION)) {
        auto found = user::menus::findCommand(handle, position);
        if (!found) return FALSE;
        menu = found->menu;
        index = found->index;
    }
    if (index >= menu->items.size()) return FALSE;
    HMENU submenu = menu->items[index].popup();
    menu->items.erase(menu->items.begin() + static_cast<long>(index));
    menu->changed();
    if (submenu) user::menus::destroy(submenu);
    return TRUE;
}

BOOL DestroyMenu(HMENU handle) { return user::menus::destroy(handle) ? TRUE : FALSE; }

BOOL IsMenu(HMENU handle) { return user::menus::find(handle) ? TRUE : FALSE; }

INT GetMenuItemCount(HMENU handle) {
    const user::menus::Menu* menu = user::menus::find(handle);
    return menu ? static_cast<INT>(std::min<size_t>(menu->items.size(), 0x7FFF)) : -1;
}
