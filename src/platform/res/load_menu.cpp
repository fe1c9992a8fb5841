// LoadMenu: a menu of the program's resource script, built afresh for each
// caller, who owns it (and destroys it, or hands it to a window or menu that will).
#include "platform/res/program_resources.h"
#include "platform/win16.h"

namespace {

// Builds the items into `menu`; false (and the caller destroys what was made)
// when the table of menus is full.
bool fill(HMENU menu, const std::vector<res::MenuItem>& items) {
    for (const res::MenuItem& item : items) {
        if (item.isSeparator()) {
            if (!AppendMenu(menu, MF_SEPARATOR, 0, nullptr)) return false;
        } else if (!item.isPopup()) {
            if (!AppendMenu(menu, item.flags, item.id, item.text.c_str())) return false;
        } else {
            HMENU popup = CreatePopupMenu();
            if (!popup) return false;
            if (!AppendMenu(menu, item.flags, popup, item.text.c_str())) {
                DestroyMenu(popup);
                return false;
            }
            if (!fill(popup, item.popup)) return false;
        }
    }
    return true;
}

}  // namespace

HMENU LoadMenu(HINSTANCE, LPCSTR menuName) {
    const res::MenuResource* resource = res::findMenu(menuName);
    if (!resource) return 0;
    HMENU menu = CreateMenu();
    if (!menu) return 0;
    if (!fill(menu, resource->items)) {
        DestroyMenu(menu);
        return 0;
    }
    return menu;
}
