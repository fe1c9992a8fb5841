#include "platform/gdi/window_surfaces.h"

#include <algorithm>
#include <map>

#include "platform/user/windows/windows.h"

namespace gdi {

namespace {

std::map<HWND, Surface> surfaces;

}  // namespace

Surface* windowSurface(HWND topLevel) {
    const user::Window* window = user::find(topLevel);
    if (!window) return nullptr;
    const RECT& rect = window->normal;
    Surface& surface = surfaces[topLevel];
    surface.resize(std::max(rect.right - rect.left, 0), std::max(rect.bottom - rect.top, 0));
    return &surface;
}

const Surface* existingWindowSurface(HWND topLevel) {
    auto found = surfaces.find(topLevel);
    return found == surfaces.end() ? nullptr : &found->second;
}

void forgetWindowSurface(HWND window) { surfaces.erase(window); }

}  // namespace gdi
