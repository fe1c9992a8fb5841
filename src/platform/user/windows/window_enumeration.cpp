// EnumWindows: every top-level window, the front of the stacking order first,
// each minimized one's icon title just before it.
#include <utility>
#include <vector>

#include "platform/user/windows/windows.h"

BOOL EnumWindows(WNDENUMPROC enumFunc, LPARAM lParam) {
    if (!enumFunc) return FALSE;
    // The callback may make, restack or destroy windows: the list is taken
    // first, and a window is visited only while it is still the one listed
    // (a handle given again to a new window is not).
    std::vector<std::pair<HWND, uint32_t>> listed;
    for (HWND handle : user::stackingOrder()) {
        const user::Window* window = user::find(handle);
        if (!window) continue;
        if (const user::Window* title = user::find(window->iconTitle))
            listed.emplace_back(title->handle, title->created);
        listed.emplace_back(handle, window->created);
    }
    for (const auto& [handle, created] : listed) {
        const user::Window* window = user::find(handle);
        if (!window || window->created != created) continue;
        if (!enumFunc(handle, lParam)) return FALSE;
    }
    return TRUE;
}
