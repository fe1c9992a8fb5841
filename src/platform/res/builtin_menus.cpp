// Menu resources by name.  Until programs bring a resource script, the menus
// they load are kept here, written as a script would give them.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/win16.h"

namespace {

struct MenuEntry {
    const char* text = nullptr;  // null: a separator
    UINT id = 0;
    std::span<const MenuEntry> popup{};  // not empty: a pop-up holding these
};

constexpr MenuEntry kWindowActions[] = {
    {"&Init Windows", 18},
    {"Run &Startup Group", 12},
    {},
    {"&Close Windows", 15},
    {"Re&boot System", 20},
    {"Close Windows &Quietly", 14},
    {},
    {"Clear All Windows", 17},
    {"Maximize All Windows", 21},
    {"Minimize All Windows", 22},
    {"Restore All Windows", 23},
};

constexpr MenuEntry kTivorMenu[] = {
    {"&Setup", 26},
    {"Menu &Editor", 27},
    {"&System Setup", 24},
    {},
    {"Window Actions", 0, kWindowActions},
    {},
    {"&Help", 10},
    {"&About Tivor...", 25},
};

struct NamedMenu {
    std::string_view name;
    std::span<const MenuEntry> items;
};

constexpr NamedMenu kMenus[] = {
    {"TivorMenu", kTivorMenu},
};

bool isIntegerResource(LPCSTR name) { return reinterpret_cast<uintptr_t>(name) < 0x10000; }

bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// Builds the entries into `menu`; false (and the caller destroys what was made)
// when the table of menus is full.
bool fill(HMENU menu, std::span<const MenuEntry> entries) {
    for (const MenuEntry& entry : entries) {
        if (!entry.text) {
            if (!AppendMenu(menu, MF_SEPARATOR, 0, nullptr)) return false;
        } else if (entry.popup.empty()) {
            if (!AppendMenu(menu, MF_STRING, entry.id, entry.text)) return false;
        } else {
            HMENU popup = CreatePopupMenu();
            if (!popup) return false;
            if (!AppendMenu(menu, MF_POPUP, popup, entry.text)) {
                DestroyMenu(popup);
                return false;
            }
            if (!fill(popup, entry.popup)) return false;
        }
    }
    return true;
}

}  // namespace

HMENU LoadMenu(HINSTANCE, LPCSTR menuName) {
    if (!menuName || isIntegerResource(menuName)) return 0;
    for (const NamedMenu& named : kMenus) {
        if (!sameName(named.name, menuName)) continue;
        HMENU menu = CreateMenu();
        if (!menu) return 0;
        if (!fill(menu, named.items)) {
            DestroyMenu(menu);
            return 0;
        }
        return menu;
    }
    return 0;
}
