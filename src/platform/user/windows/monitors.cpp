#include "platform/user/windows/monitors.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "platform/machine/host.h"
#include "platform/user/input/input.h"
#include "platform/user/windows/windows.h"

namespace user {

namespace {

std::vector<RECT> allMonitors() {
    std::vector<host::MonitorArea> areas;
    if (host::installed()) areas = host::current().monitors();
    std::vector<RECT> monitors;
    for (const auto& area : areas)
        if (area.right > area.left && area.bottom > area.top)
            monitors.push_back({static_cast<INT>(area.left), static_cast<INT>(area.top),
                                static_cast<INT>(area.right), static_cast<INT>(area.bottom)});
    if (monitors.empty()) monitors.push_back(screenRect(*find(desktop())));
    return monitors;
}

// How far the point lies outside the rectangle, along both axes added up.
long distance(const RECT& rect, POINT point) {
    long dx = point.x < rect.left ? rect.left - point.x : point.x >= rect.right ? point.x - rect.right + 1 : 0;
    long dy = point.y < rect.top ? rect.top - point.y : point.y >= rect.bottom ? point.y - rect.bottom + 1 : 0;
    return dx + dy;
}

}  // namespace

RECT monitorAt(POINT point) {
    std::vector<RECT> monitors = allMonitors();
    // Of the monitors that show the point, the smallest: a layout may list a
    // whole screen beside the monitors it is split into.
    auto area = [](const RECT& r) { return static_cast<long>(r.right - r.left) * (r.bottom - r.top); };
    const RECT* chosen = &monitors.front();
    long best = LONG_MAX;
    for (const RECT& monitor : monitors) {
        long away = distance(monitor, point);
        if (away < best || (away == 0 && best == 0 && area(monitor) < area(*chosen))) {
            best = away;
            chosen = &monitor;
        }
    }
    return *chosen;
}

RECT monitorFor(HWND owner) {
    const Window* window = find(owner);
    if (window && window->handle != desktop() && isVisible(*window) && !isMinimized(*window)) {
        RECT rect = screenRect(*window);
        return monitorAt({static_cast<INT>((rect.left + rect.right) / 2),
                          static_cast<INT>((rect.top + rect.bottom) / 2)});
    }
    // A minimized owner was reached through its icon, where the pointer then
    // was; a key pressed anywhere brings things up where the person looks.
    return monitorAt(input::cursorNow());
}

RECT keptOn(const RECT& rect, const RECT& monitor) {
    int dx = rect.right > monitor.right ? monitor.right - rect.right : 0;
    int dy = rect.bottom > monitor.bottom ? monitor.bottom - rect.bottom : 0;
    if (rect.left + dx < monitor.left) dx = monitor.left - rect.left;
    if (rect.top + dy < monitor.top) dy = monitor.top - rect.top;
    return {static_cast<INT>(rect.left + dx), static_cast<INT>(rect.top + dy),
            static_cast<INT>(rect.right + dx), static_cast<INT>(rect.bottom + dy)};
}

}  // namespace user
