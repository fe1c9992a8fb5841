#include "platform/gdi/window_surfaces.h"

#include <algorithm>
#include <map>

#include "platform/user/windows/windows.h"

namespace gdi {

namespace {

struct Held {
    Surface surface;
    uint64_t revision = 0;
};

std::map<HWND, Held> surfaces;
uint64_t lastRevision = 0;

}  // namespace

Surface* windowSurface(HWND topLevel) {
    const user::Window* window = user::find(topLevel);
    if (!window) return nullptr;
    // A minimized window is shown as its class icon, so what its program paints
    // meanwhile is seen nowhere, as on Windows; holding its full-size picture
    // would cost a good part of a screenful of pixels for nothing.  It is
    // painted again whole when it is restored.
    if (user::isMinimized(*window)) {
        surfaces.erase(topLevel);
        return nullptr;
    }
    const RECT& rect = window->normal;
    Held& held = surfaces[topLevel];
    int width = std::max(rect.right - rect.left, 0), height = std::max(rect.bottom - rect.top, 0);
    // Made afresh when the display's scale is no longer the one it was made at.
    if (held.surface.scale() != displayScale()) held.surface = Surface(width, height);
    held.surface.resize(width, height);
    held.revision = ++lastRevision;
    return &held.surface;
}

const Surface* existingWindowSurface(HWND topLevel) {
    auto found = surfaces.find(topLevel);
    return found == surfaces.end() ? nullptr : &found->second.surface;
}

void forgetWindowSurface(HWND window) { surfaces.erase(window); }

uint64_t windowSurfaceRevision(HWND topLevel) {
    auto found = surfaces.find(topLevel);
    return found == surfaces.end() ? 0 : found->second.revision;
}

}  // namespace gdi
