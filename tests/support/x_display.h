// A real X display for tests of the real tvr on it: Xvfb on a display number it
// picks itself, with a window manager (openbox), worked with xdotool as a person
// would work it and looked at through Xlib.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/gdi/surface.h"

struct _XDisplay;

namespace testing_support {

// A window on the display as a person sees it: where it is, and whether the
// window manager leaves it alone (menus).
struct SeenWindow {
    unsigned long id = 0;
    gdi::Rect rect;  // on the screen
    bool overrideRedirect = false;
};

class VirtualDisplay {
public:
    // Without `windowManager` the display is bare: no window manager ever ran on it.
    VirtualDisplay(int width, int height, bool windowManager = true);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Why the X server could not be started; empty when it runs.
    const std::string& serverFailure() const { return serverFailure_; }
    // Why the window manager could not be started; empty when it runs.
    const std::string& windowManagerFailure() const { return windowManagerFailure_; }
    // ":N", for DISPLAY.
    const std::string& name() const { return name_; }

    // Runs xdotool with these arguments; true when it succeeded.
    bool xdotool(const std::vector<std::string>& arguments) const;

    // The first viewable window with this name, once there is one.
    std::optional<SeenWindow> waitForWindow(const std::string& windowName,
                                            int milliseconds = 15000) const;
    // Whether no viewable window has this name any more, within the time.
    bool waitUntilGone(const std::string& windowName, int milliseconds = 15000) const;
    // Every viewable window with this name now.
    std::vector<SeenWindow> windowsNamed(const std::string& windowName) const;
    // Whether some program holds the keyboard, as a tracking menu does, within
    // the time.  Looking takes the keyboard for a moment when no one holds it.
    bool waitUntilKeyboardHeld(int milliseconds = 15000) const;
    // Whether the keyboard's focus is in this window, within the time.
    bool waitForFocus(unsigned long window, int milliseconds = 15000) const;

    // Shows a plain window of another program (this test's) at `area`, owned
    // (transient for) the window named `ownerName` when one is given.
    void openOtherWindow(const std::string& windowName, const gdi::Rect& area,
                         const std::string& ownerName = "") const;
    // The keys pressed and let go in the window with this name that
    // openOtherWindow showed, since the last look, by their X names ("F5").
    std::vector<std::string> keysSeenIn(const std::string& windowName) const;
    // Holds the key combination (named as xdotool names keys, with X modifier
    // bits) for this test's own client, as another program's hot key.
    bool holdHotKey(const std::string& keyName, unsigned modifiers) const;
    // Destroys the windows with this name, as their program would.
    void closeOtherWindow(const std::string& windowName) const;
    // Sets _NET_WM_PID of the window with this name, as a program does that names
    // its process late.
    void nameProcess(const std::string& windowName, pid_t pid) const;

    // Where the pointer is on the screen.
    std::pair<int, int> pointer() const;
    // Tells the server that monitors of this size show the screen side by
    // side from the left, as RandR 1.5 lets a client say; false when it cannot.
    bool showOnMonitorsSideBySide(int count, int width, int height) const;

    // What the screen shows in `area`.
    gdi::Surface grab(const gdi::Rect& area) const;
    // Paints the root window (the bare desktop) in one colour.
    void paintDesktop(gdi::Colour colour) const;

    // Ends the X server at once, as a crash or a killed session would.
    void killServer();
    // Ends the window manager at once, as a crash would: what it left on the
    // root window stays there.
    void killWindowManager();
    // Starts a window manager where there is none; true once it manages windows.
    bool startWindowManager();
    // Starts a new window manager that takes over from the running one, as
    // `openbox --replace` does; true once the old one has gone and the new one
    // manages windows.
    bool replaceWindowManager();

private:
    bool startServer(int width, int height);
    bool spawnWindowManager(const std::vector<std::string>& options);
    bool waitForWindowManager();
    bool windowManagerManagesWindows();

    std::string serverFailure_;
    std::string windowManagerFailure_;
    std::string name_;
    pid_t server_ = 0;
    pid_t windowManager_ = 0;
    _XDisplay* display_ = nullptr;
};

// A program started with extra environment entries ("NAME=value"), its
// standard error kept in a file; ended with SIGTERM if still running at the end.
class Process {
public:
    Process(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& errorFile = "/dev/null");
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }
    // Its exit status (128 + the signal when killed) once it has ended, or
    // nothing when it is still running after the time.
    std::optional<int> waitForExit(int milliseconds = 15000);
    // How many children it has: running, or ended and not yet reaped.
    int children() const;

private:
    pid_t pid_ = 0;
    std::optional<int> status_;
};

}  // namespace testing_support
