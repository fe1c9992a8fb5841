#include "platform/host/x11/connection.h"

#include <X11/Xatom.h>
#include <X11/cursorfont.h>
#include <X11/extensions/XInput2.h>
#include <X11/extensions/shape.h>

#include <cstdlib>
#include <iterator>

#include "platform/host/x11/windows/scale_choice.h"

namespace x11 {

namespace {

// Every name the host interns, in one request: each XInternAtom would be a
// round trip of its own at start, and Xlib keeps what this one request brings
// back, so the later calls elsewhere find their atoms without asking.  The
// first names are the ones Atoms holds, in its order.
constexpr const char* kAtomNames[] = {
    "WM_PROTOCOLS", "WM_DELETE_WINDOW", "WM_STATE", "UTF8_STRING", "_NET_WM_NAME", "_NET_WM_PID",
    "_NET_WM_USER_TIME", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_WINDOW_TYPE_DIALOG", "_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE_POPUP_MENU",
    "_NET_WM_STATE", "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
    "_NET_ACTIVE_WINDOW", "_NET_SUPPORTING_WM_CHECK", "_MOTIF_WM_HINTS",
    "_NET_WM_ICON_NAME",
    // The clipboard, drops and the other programs' windows.
    "CLIPBOARD", "TARGETS", "TEXT", "INCR", "TIVOR_CLIPBOARD", "XdndAware", "XdndEnter",
    "XdndPosition", "XdndStatus", "XdndLeave", "XdndDrop", "XdndFinished", "XdndSelection",
    "XdndTypeList", "XdndActionCopy", "text/uri-list", "TIVOR_DROPPED", "_NET_CLIENT_LIST",
    "_NET_CLIENT_LIST_STACKING", "_NET_WM_WINDOW_TYPE_DESKTOP", "_NET_WM_WINDOW_TYPE_DOCK",
    "_NET_WM_STATE_HIDDEN", "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ",
    "_NET_FRAME_EXTENTS"};

Atoms internAtoms(::Display* display) {
    static_assert(sizeof(Atoms) == 20 * sizeof(Atom), "Atoms holds the first 20 names");
    Atom a[std::size(kAtomNames)] = {};
    XInternAtoms(display, const_cast<char**>(kAtomNames), static_cast<int>(std::size(kAtomNames)),
                 False, a);
    return {a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9],
            a[10], a[11], a[12], a[13], a[14], a[15], a[16], a[17], a[18], a[19]};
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
      atoms_(internAtoms(display)),
      scale_(chosenScale(std::getenv("TIVOR_SCALE"), XResourceManagerString(display))),
      inputOpcode_(inputExtension(display)) {}

Cursor Connection::arrow() const {
    if (!arrow_) arrow_ = XCreateFontCursor(display_, XC_left_ptr);
    return arrow_;
}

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
