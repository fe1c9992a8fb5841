#include "platform/user/messages/from_outside.h"

#include <string>
#include <vector>

#include "platform/profile/profile_cache.h"
#include "platform/user/input/input_capture.h"
#include "platform/user/windows/windows.h"

namespace user {

namespace {

// The programs' top-level windows, front first, as they are now.
std::vector<HWND> topLevelWindows() {
    std::vector<HWND> windows;
    for (HWND handle : stackingOrder()) {
        const Window* window = find(handle);
        if (window && window->task && handle != desktop()) windows.push_back(handle);
    }
    return windows;
}

bool tellOfProfileChanges() {
    std::vector<std::string> changed = profile::takeChangesByOthers();
    for (const std::string& name : changed)
        for (HWND window : topLevelWindows())
            if (find(window)) SendMessage(window, WM_WININICHANGE, 0, FarPointer(name.c_str()));
    return !changed.empty();
}

}  // namespace

bool deliverFromOutside() {
    // A menu, or a window on the move, has every input until it is done; what a
    // window does on hearing of a change (a settings reload) must not pull the
    // menu from under it.
    if (input::capturing()) return false;
    return tellOfProfileChanges();
}

}  // namespace user
