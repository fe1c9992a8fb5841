// The connection to the X server: the display, its screen and root window, the
// atoms every part of the host names, and which extensions the server has.
#pragma once

#include <X11/Xlib.h>

#include <memory>
#include <string>

namespace x11 {

struct Atoms {
    Atom wmProtocols;
    Atom wmDeleteWindow;
    Atom wmState;
    Atom utf8String;
    Atom netWmName;
    Atom netWmPid;
    Atom netWmUserTime;
    Atom netWmWindowType;
    Atom netWmWindowTypeNormal;
    Atom netWmWindowTypeDialog;
    Atom netWmWindowTypeUtility;
    Atom netWmWindowTypePopupMenu;
    Atom netWmState;
    Atom netWmStateAbove;
    Atom netWmStateSkipTaskbar;
    Atom netWmStateSkipPager;
    Atom netActiveWindow;
    Atom netSupportingWmCheck;
    Atom motifWmHints;
    Atom netWmIconName;
};

class Connection {
public:
    // Opens the display by name ("" for $DISPLAY); null with `error` set when it
    // cannot be opened or cannot show our pictures.
    static std::unique_ptr<Connection> open(const std::string& name, std::string& error);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    ::Display* display() const { return display_; }
    int screen() const { return screen_; }
    Window root() const { return root_; }
    Visual* visual() const { return visual_; }
    int depth() const { return depth_; }
    const Atoms& atoms() const { return atoms_; }
    // Device pixels to one of the platform's logical pixels, each way: 2 where
    // the screen is dense (scale_choice.h), decided once as the display opens.
    int scale() const { return scale_; }
    // The X Input extension's opcode, when the server speaks version 2.2 or later.
    int inputOpcode() const { return inputOpcode_; }
    // Whether a window manager that follows the desktop conventions runs.
    bool windowManagerRuns() const;
    // A cursor for our windows: the plain arrow, made on first use (making it
    // loads the cursor theme, which the first picture should not wait for).
    Cursor arrow() const;
    bool hasArrow() const { return arrow_ != 0; }

private:
    explicit Connection(::Display* display);
    Window checkWindowOf(Window window) const;

    ::Display* display_;
    int screen_;
    Window root_;
    Visual* visual_;
    int depth_;
    Atoms atoms_{};
    int scale_ = 1;
    int inputOpcode_ = -1;
    mutable Cursor arrow_ = 0;
};

}  // namespace x11
