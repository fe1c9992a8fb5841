// Other programs' windows as the platform sees them.  Each client of the window
// manager (or, with none, each mapped top-level window not ours) is a platform
// top-level window in a foreign task per process, at its place on the screen,
// with its title, owner, show state and place in the stacking order, so that
// WindowFromPoint, GetNumTasks and the task list see what a person sees.  What
// the platform asks of these windows (close, minimize, maximize, restore,
// activate) goes to the real window through the window manager; the platform's
// record changes only when X reports the change.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <functional>
#include <map>
#include <set>
#include <optional>
#include <vector>

#include "platform/host/x11/connection.h"
#include "platform/win16.h"

namespace x11 {

class OtherPrograms {
public:
    // `ours` finds the platform window one of our own X windows shows (0 for
    // any other); `showFor` gives, once, the show command of a program we
    // started with this process id.
    OtherPrograms(const Connection& connection, std::function<HWND(Window)> ours,
                  std::function<std::optional<int>(pid_t)> showFor);
    ~OtherPrograms();
    OtherPrograms(const OtherPrograms&) = delete;
    OtherPrograms& operator=(const OtherPrograms&) = delete;

    // Starts watching the root window and mirrors what is there now.
    void start();
    // Gives up every mirror and ends the tasks they made.
    void stop();

    // Changes to other programs' windows, to the window manager's lists and
    // to the active window are noted as they come, and the mirrors brought up
    // to date once a batch of events has been read: a program that changes its
    // title many times a second, or five hundred windows appearing, cost one
    // look a batch.
    void propertyChanged(const XPropertyEvent& event);
    void configured(const XConfigureEvent& event);
    void updateChanged();
    // A window mapped or unmapped: without a window manager this is how
    // windows come and go.
    void mapChanged(Window window);

    // Asks every program whose windows can be asked to close them.
    void closeAll();

    // What the platform asks of a mirror (from its window procedure).
    LRESULT handle(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);

private:
    struct Client {
        Window id = 0;
        HWND handle = 0;
        HTASK task = 0;
        pid_t pid = 0;
        bool minimized = false;
        bool maximized = false;
    };

    void refresh();
    bool matters(Atom property) const;
    std::vector<Window> topLevelClients() const;
    bool mirrors(Window window) const;
    void add(Window window);
    void remove(Window window);
    void update(Client& client);
    void restack(const std::vector<Window>& bottomToTop);
    void activeWindowChanged();
    void followActivation();
    void applyShow(Client& client, int show);
    Client* clientOf(HWND handle);

    void askToClose(const Client& client) const;
    void iconify(const Client& client) const;
    void setMaximized(const Client& client, bool maximized) const;
    void activate(Window window) const;

    const Connection& connection_;
    std::function<HWND(Window)> ours_;
    std::function<std::optional<int>(pid_t)> showFor_;
    bool started_ = false;
    // While the platform is told what X did, nothing is asked of X back.
    bool applying_ = false;
    std::map<Window, Client> clients_;
    std::map<pid_t, HTASK> tasks_;  // one foreign task per process
    Window active_ = 0;             // the window manager's active window
    Window previousActive_ = 0;     // and the one before it
    std::set<Window> changed_;      // windows whose mirrors are out of date
    bool listsChanged_ = false;     // the window manager's lists of its clients
    bool mapsChanged_ = false;      // a window was mapped or unmapped
    bool activeChanged_ = false;    // the window manager's active window
};

}  // namespace x11
