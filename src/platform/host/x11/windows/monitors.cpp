/*
 * Lists the monitor rectangles of the X screen through RandR and puts the primary monitor first.
 * When RandR lists none, it falls back to one rectangle covering the whole screen. It then
 * converts every rectangle to logical pixels by the connection's scale.
 */
#include "platform/host/x11/windows/monitors.h"

#include <X11/extensions/Xrandr.h>

#include <utility>

#include "platform/host/x11/windows/device_pixels.h"

namespace x11 {

namespace {

// XRRGetMonitors needs RandR 1.5, so older servers take the whole-screen fallback.
bool listsMonitors(::Display* display) {
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    return XRRQueryExtension(display, &eventBase, &errorBase) &&
           XRRQueryVersion(display, &major, &minor) && (major > 1 || (major == 1 && minor >= 5));
}

}  // namespace

std::vector<host::MonitorArea> screenMonitors(const Connection& connection) {
    ::Display* display = connection.display();
    std::vector<host::MonitorArea> monitors;
    if (listsMonitors(display)) {
        int count = 0;
        if (XRRMonitorInfo* listed = XRRGetMonitors(display, connection.root(), True, &count)) {
            for (int i = 0; i < count; ++i) {
                const XRRMonitorInfo& m = listed[i];
                if (m.width <= 0 || m.height <= 0) continue;
                host::MonitorArea area{m.x, m.y, m.x + m.width, m.y + m.height};
                monitors.push_back(area);
                // A primary found later is swapped to the front, and the monitor that was there
                // goes to the back: [A, B] plus primary P gives [A, B, P], then [P, B, A].
                if (m.primary && monitors.size() > 1) std::swap(monitors.front(), monitors.back());
            }
            XRRFreeMonitors(listed);
        }
    }
    if (monitors.empty())
        monitors.push_back({0, 0, DisplayWidth(display, connection.screen()),
                            DisplayHeight(display, connection.screen())});
    for (host::MonitorArea& area : monitors) {
        // At scale 2, a device monitor from x 1920 to 3840 becomes 960 to 1920 in logical pixels.
        gdi::Rect logical = toLogical(gdi::Rect{area.left, area.top, area.right, area.bottom},
                                      connection.scale());
        area = {logical.left, logical.top, logical.right, logical.bottom};
    }
    return monitors;
}

}  // namespace x11
