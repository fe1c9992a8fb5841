#include "platform/host/x11/connection.h"

#include <X11/Xatom.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/shape.h>

namespace x11 {

namespace {

Atom intern(::Display* display, const char* name) { return XInternAtom(display, name, False); }

Atoms internAtoms(::Display* display) {
    return {
        intern(display, "WM_PROTOCOLS"),
        intern(display, "WM_DELETE_WINDOW"),
        intern(display, "WM_STATE"),
        intern(display, "UTF8_STRING"),
        intern(display, "_NET_WM_NAME"),
        intern(display, "_NET_WM_PID"),
        intern(display, "_NET_WM_USER_TIME"),
        intern(display, "_NET_WM_WINDOW_TYPE"),
        intern(display, "_NET_WM_WINDOW_TYPE_NORMAL"),
        intern(display, "_NET_WM_WINDOW_TYPE_DIALOG"),
        intern(display, "_NET_WM_WINDOW_TYPE_UTILITY"),
        intern(display, "_NET_WM_WINDOW_TYPE_POPUP_MENU"),
        intern(display, "_NET_WM_STATE"),
        intern(display, "_NET_WM_STATE_ABOVE"),
        intern(display, "_NET_WM_STATE_SKIP_TASKBAR"),
        intern(display, "_NET_WM_STATE_SKIP_PAGER"),
        intern(display, "_NET_ACTIVE_WINDOW"),
        intern(display, "_NET_SUPPORTING_WM_CHECK"),
        intern(display, "_MOTIF_WM_HINTS"),
    };
}

// Pictures are kept as 0x00RRGGBB: the screen must take them as they are, or
// at least as true colour.
bool showsTrueColour(Visual* visual, int depth) {
    return visual->c_class == TrueColor && depth >= 15;
}

int inputExtension(::Display* display) {
    int opcode = 0, event = 0, error = 0;
    if (!XQueryExtension(display, "XInputExtension", &opcode, &event, &error)) return -1;
    int major = 2, minor = 2;
    if (XIQueryVersion(display, &major, &minor) != Success) return -1;
    return major > 2 || (major == 2 && minor >= 2) ? opcode : -1;
}

}  // namespace

std::unique_ptr<Connection> Connection::open(const std::string& name, std::string& error) {
    ::Display* display = XOpenDisplay(name.empty() ? nullptr : name.c_str());
    if (!display) {
        std::string shown = name.empty() ? XDisplayName(nullptr) : name;
        error = shown.empty() ? "no X display: DISPLAY is not set"
                              : "cannot open the X display '" + shown + "'";
        return nullptr;
    }
    std::unique_ptr<Connection> connection(new Connection(display));
    if (!showsTrueColour(connection->visual_, connection->depth_)) {
        error = "the X display has no true-colour visual by default";
        return nullptr;
    }
    int shapeEvent = 0, shapeError = 0;
    if (!XShapeQueryExtension(display, &shapeEvent, &shapeError)) {
        error = "the X display has no Shape extension";
        return nullptr;
    }
    return connection;
}

Connection::Connection(::Display* display)
    : display_(display), screen_(DefaultScreen(display)), root_(RootWindow(display, screen_)),
      visual_(DefaultVisual(display, screen_)), depth_(DefaultDepth(display, screen_)),
      atoms_(internAtoms(display)), inputOpcode_(inputExtension(display)),
      arrow_(XCreateFontCursor(display, XC_left_ptr)) {}

Connection::~Connection() {
    if (arrow_) XFreeCursor(display_, arrow_);
    XCloseDisplay(display_);
}

// The window a window's _NET_SUPPORTING_WM_CHECK names, or None.
Window Connection::checkWindowOf(Window window) const {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    Window named = None;
    if (XGetWindowProperty(display_, window, atoms_.netSupportingWmCheck, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &after, &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1 && data)
        named = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return named;
}

// The root names the window manager's check window, which names itself: a
// manager that died leaves the root's property behind, but not its window.
bool Connection::windowManagerRuns() const {
    Window check = checkWindowOf(root_);
    return check != None && checkWindowOf(check) == check;
}

}  // namespace x11
