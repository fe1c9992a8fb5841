// The system menu: each window with one gets its own copy of the standard menu
// the first time it asks, to change as it likes; the copy goes with the window.
#include <map>

#include "platform/user/menus/menus.h"
#include "platform/user/windows/windows.h"

namespace user::menus {

namespace {

struct StandardItem {
    UINT id;  // 0: a separator
    const char* text;
};

// The standard system menu of an overlapped window.
constexpr StandardItem kStandardItems[] = {
    {SC_RESTORE, "&Restore"},   {SC_MOVE, "&Move"},         {SC_SIZE, "&Size"},
    {SC_MINIMIZE, "Mi&nimize"}, {SC_MAXIMIZE, "Ma&ximize"}, {0, nullptr},
    {SC_CLOSE, "&Close\tAlt+F4"}, {0, nullptr},             {SC_TASKLIST, "S&witch To..."},
};

std::map<HWND, HMENU> copies;

bool hasSystemMenu(const Window& window) {
    return (window.style & WS_CHILD) == 0 && (window.style & WS_SYSMENU) != 0;
}

HMENU makeCopy(HWND window) {
    HMENU menu = create();
    if (!menu) return 0;
    for (const StandardItem& item : kStandardItems)
        AppendMenu(menu, item.text ? MF_STRING : MF_SEPARATOR, item.id, item.text);
    find(menu)->systemMenuOf = window;
    copies[window] = menu;
    return menu;
}

}  // namespace

HMENU systemMenuOf(HWND window) {
    auto found = copies.find(window);
    if (found == copies.end()) return 0;
    const Menu* menu = find(found->second);
    // The program may have destroyed the copy itself.
    if (!menu || menu->systemMenuOf != window) {
        copies.erase(found);
        return 0;
    }
    return found->second;
}

bool isSystemMenu(HMENU handle) {
    const Menu* menu = find(handle);
    return menu && menu->systemMenuOf != 0;
}

void releaseSystemMenu(HWND window) {
    if (HMENU menu = systemMenuOf(window)) destroy(menu);
    copies.erase(window);
}

}  // namespace user::menus

HMENU GetSystemMenu(HWND window, BOOL revert) {
    const user::Window* record = user::find(window);
    if (!record || window == user::desktop() || !user::menus::hasSystemMenu(*record)) return 0;
    if (revert) {
        // Back to the standard menu: the next request makes a fresh copy.
        user::menus::releaseSystemMenu(window);
        return 0;
    }
    if (HMENU copy = user::menus::systemMenuOf(window)) return copy;
    return user::menus::makeCopy(window);
}
