/*
 * Runs an Xvfb server on a display number the server picks, optionally with openbox, and lets
 * tests drive it through spawned helpers. Tests look at it through one Xlib connection, display_,
 * which startServer opens. Helpers start with posix_spawnp and are ended by stop, which waits five
 * seconds before SIGKILL; all waiting is polling through waitFor. The window manager needs the
 * server first, since it gets DISPLAY from name_. Every lookup by name walks the whole window tree
 * through findNamed, and Process wraps any other program and keeps its exit status once reaped.
 */
#include "support/x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

extern char** environ;

namespace testing_support {

namespace {

using Clock = std::chrono::steady_clock;

// Windows come and go while the tests look at them; a look that misses one is no failure.
int ignoreErrors(::Display*, XErrorEvent*) { return 0; }

// Copies the current environment without any entry whose name one of the extra entries gives, then
// appends the extra ones, so they win. With DISPLAY=:1 set and extra {"DISPLAY=:7"}, only
// DISPLAY=:7 remains, at the end.
std::vector<std::string> environmentWith(const std::vector<std::string>& extra) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        std::string name = text.substr(0, text.find('='));
        bool replaced = false;
        for (const auto& given : extra) replaced = replaced || given.substr(0, given.find('=')) == name;
        if (!replaced) entries.push_back(text);
    }
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

// The pointers point into the strings' own buffers and end with the null exec wants, so the
// strings must stay alive and unchanged until the spawn.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings) pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts a program found on PATH; 0 when it cannot be started.
pid_t spawn(std::vector<std::string> arguments, std::vector<std::string> environment,
            const std::string& errorFile, int keepFd = -1, int asFd = -1) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // The copy at asFd has no close-on-exec flag, so it is what the program inherits, while
    // keepFd, opened with O_CLOEXEC, closes at exec.
    if (keepFd >= 0) posix_spawn_file_actions_adddup2(&actions, keepFd, asFd);
    auto argv = pointersTo(arguments);
    auto envp = pointersTo(environment);
    pid_t pid = 0;
    int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp reports failure as a nonzero error number; 0 stands for no process, which
    // callers test with !pid.
    return failed ? 0 : pid;
}

bool waitFor(const std::function<bool()>& condition, int milliseconds);

// A window manager swamped by another client may not heed SIGTERM for minutes;
// a test must not wait on it for ever.
void stop(pid_t& pid, int signal) {
    // pid is set to 0 at the end, so a second stop, as the destructor makes after killServer, does
    // nothing.
    if (pid <= 0) return;
    kill(pid, signal);
    if (!waitFor([&] { return waitpid(pid, nullptr, WNOHANG) == pid; }, 5000)) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    pid = 0;
}

// The condition is checked before the deadline, so it runs at least once even with 0 ms. With 250
// ms it is checked at about 0, 20, …, 260 ms, some 14 times.
bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    auto end = Clock::now() + std::chrono::milliseconds(milliseconds);
    while (true) {
        if (condition()) return true;
        if (Clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// Depth first from window, a parent before its children, and siblings bottom first, as XQueryTree
// lists them. Only viewable windows match, so one under an unmapped parent is skipped. The origin
// is translated to the root, so a framed window reports its place on screen: at 10,20 and 100 by
// 50, the rectangle runs to 110,70.
void findNamed(::Display* display, Window window, const std::string& name,
               std::vector<SeenWindow>& found) {
    char* title = nullptr;
    if (XFetchName(display, window, &title) && title) {
        bool matches = name == title;
        XFree(title);
        XWindowAttributes attributes;
        if (matches && XGetWindowAttributes(display, window, &attributes) &&
            attributes.map_state == IsViewable) {
            int x = 0, y = 0;
            Window child = 0;
            XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
            found.push_back({window, {x, y, x + attributes.width, y + attributes.height},
                             attributes.override_redirect != 0});
        }
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return;
    for (unsigned i = 0; i < count; ++i) findNamed(display, children[i], name, found);
    if (children) XFree(children);
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height, bool windowManager) {
    // The handler is process-wide and returns 0, so Xlib carries on after an error instead of
    // ending the program. When the server fails, no window manager is tried.
    XSetErrorHandler(ignoreErrors);
    if (startServer(width, height) && windowManager) startWindowManager();
}

VirtualDisplay::~VirtualDisplay() {
    if (display_) XCloseDisplay(display_);
    stop(windowManager_, SIGTERM);
    stop(server_, SIGTERM);
}

bool VirtualDisplay::startServer(int width, int height) {
    // The server picks a free display number itself and tells it on a pipe.
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        serverFailure_ = "no pipe for Xvfb";
        return false;
    }
    // Any descriptor number will do; not the pipe's own, whose close-on-exec stays.
    int displayFd = pipeFds[1] == 3 ? 4 : 3;
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // -displayfd makes Xvfb write its display number and a newline to that descriptor once it is
    // ready.
    server_ = spawn({"Xvfb", "-displayfd", std::to_string(displayFd), "-screen", "0", screen,
                     "-nolisten", "tcp"},
                    environmentWith({}), "/dev/null", pipeFds[1], displayFd);
    // With our write end closed, read returns 0 if Xvfb dies without writing.
    close(pipeFds[1]);
    if (!server_) {
        close(pipeFds[0]);
        serverFailure_ = "Xvfb could not be started (is it installed?)";
        return false;
    }
    std::string number;
    pollfd readable{pipeFds[0], POLLIN, 0};
    // The number may arrive in pieces; each poll waits up to 15 s for more.
    while (number.find('\n') == std::string::npos && poll(&readable, 1, 15000) > 0) {
        char buffer[16];
        ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        number.append(buffer, static_cast<size_t>(got));
    }
    close(pipeFds[0]);
    if (number.empty() || number.find('\n') == std::string::npos) {
        stop(server_, SIGKILL);
        serverFailure_ = "Xvfb did not start a display";
        return false;
    }
    name_ = ":" + number.substr(0, number.find('\n'));
    // Each attempt stores its result in display_, so a success leaves the connection there.
    waitFor([&] { return (display_ = XOpenDisplay(name_.c_str())) != nullptr; }, 15000);
    if (!display_) {
        stop(server_, SIGKILL);
        serverFailure_ = "Xvfb started but " + name_ + " cannot be opened";
        return false;
    }
    return true;
}

void VirtualDisplay::killWindowManager() { stop(windowManager_, SIGKILL); }

bool VirtualDisplay::replaceWindowManager() {
    // Cleared so spawnWindowManager can store the new pid; restored when none starts.
    pid_t old = std::exchange(windowManager_, 0);
    if (!spawnWindowManager({"--replace"})) {
        windowManager_ = old;
        return false;
    }
    // Until the old manager has handed over and gone, it is the one that frames windows.
    bool oldGone = waitFor([&] { return old <= 0 || waitpid(old, nullptr, WNOHANG) == old; }, 15000);
    if (!oldGone) {
        stop(old, SIGKILL);
        windowManagerFailure_ = "the running openbox did not hand over";
        return false;
    }
    return waitForWindowManager();
}

bool VirtualDisplay::startWindowManager() { return spawnWindowManager({}) && waitForWindowManager(); }

bool VirtualDisplay::spawnWindowManager(const std::vector<std::string>& options) {
    // windowManager_ is overwritten here, so a running manager must be saved first, as
    // replaceWindowManager does.
    std::vector<std::string> command{"openbox", "--sm-disable"};
    command.insert(command.end(), options.begin(), options.end());
    windowManager_ = spawn(command, environmentWith({"DISPLAY=" + name_}), "/dev/null");
    if (!windowManager_) windowManagerFailure_ = "openbox could not be started (is it installed?)";
    return windowManager_ != 0;
}

bool VirtualDisplay::waitForWindowManager() {
    // False creates the atom when no client has yet, so it can be asked for before any manager
    // runs.
    Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    bool running = waitFor(
        [&] {
            Atom type = 0;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            // Asks for one 32-bit item of type WINDOW; count is 1 only when the root names a
            // supporting window.
            XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False, XA_WINDOW,
                               &type, &format, &count, &after, &data);
            if (data) XFree(data);
            return count == 1;
        },
        15000);
    if (running) running = windowManagerManagesWindows();
    if (!running) windowManagerFailure_ = "openbox did not start managing " + name_;
    return running;
}

// Openbox announces itself before its event loop runs, and a window mapped in
// that moment is never managed: it stays unmapped for good.  So a probe window
// is mapped, and mapped again while unmanaged, until openbox frames it.
bool VirtualDisplay::windowManagerManagesWindows() {
    Window root = DefaultRootWindow(display_);
    Window probe = XCreateSimpleWindow(display_, root, 0, 0, 1, 1, 0, 0, 0);
    auto framed = [&] {
        Window probeRoot = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, probe, &probeRoot, &parent, &children, &count)) return false;
        if (children) XFree(children);
        // openbox reparents a window it manages into its frame, so a parent other than the root
        // means managed.
        return parent != root;
    };
    bool managed = false;
    // Up to 60 rounds of 250 ms, some 15 s; mapping a window that is already mapped changes
    // nothing.
    for (int attempt = 0; attempt < 60 && !managed; ++attempt) {
        XMapWindow(display_, probe);
        XSync(display_, False);
        managed = waitFor(framed, 250);
    }
    XDestroyWindow(display_, probe);
    XSync(display_, False);
    return managed;
}

bool VirtualDisplay::xdotool(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    pid_t pid = spawn(command, environmentWith({"DISPLAY=" + name_}), "/dev/null");
    if (!pid) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<SeenWindow> VirtualDisplay::windowsNamed(const std::string& windowName) const {
    std::vector<SeenWindow> found;
    if (display_) findNamed(display_, DefaultRootWindow(display_), windowName, found);
    return found;
}

// seen is set only by a look that found something, so a timeout returns nothing; the window is the
// first in findNamed's order.
std::optional<SeenWindow> VirtualDisplay::waitForWindow(const std::string& windowName,
                                                        int milliseconds) const {
    std::optional<SeenWindow> seen;
    waitFor(
        [&] {
            auto found = windowsNamed(windowName);
            if (!found.empty()) seen = found.front();
            return seen.has_value();
        },
        milliseconds);
    return seen;
}

bool VirtualDisplay::waitUntilKeyboardHeld(int milliseconds) const {
    if (!display_) return false;
    return waitFor(
        [&] {
            // GrabSuccess means no one held it, so it is let go at once; AlreadyGrabbed means
            // another client holds it, and other answers count as not held. XSync sends the ungrab
            // before the next look.
            int grabbed = XGrabKeyboard(display_, DefaultRootWindow(display_), False, GrabModeAsync,
                                        GrabModeAsync, CurrentTime);
            if (grabbed == GrabSuccess) XUngrabKeyboard(display_, CurrentTime);
            XSync(display_, False);
            return grabbed == AlreadyGrabbed;
        },
        milliseconds);
}

bool VirtualDisplay::waitForFocus(unsigned long window, int milliseconds) const {
    if (!display_) return false;
    auto within = [&](Window focus) {
        // Walks up from the focus window through its parents, so focus on any window inside this
        // one counts. None and PointerRoot never match, and above the root the parent is None.
        while (focus != None && focus != PointerRoot) {
            if (focus == window) return true;
            Window root = 0, parent = 0, *children = nullptr;
            unsigned count = 0;
            if (!XQueryTree(display_, focus, &root, &parent, &children, &count)) return false;
            if (children) XFree(children);
            focus = parent;  // None above the root
        }
        return false;
    };
    return waitFor(
        [&] {
            Window focus = None;
            int revert = 0;
            XGetInputFocus(display_, &focus, &revert);
            return within(focus);
        },
        milliseconds);
}

bool VirtualDisplay::waitUntilGone(const std::string& windowName, int milliseconds) const {
    return waitFor([&] { return windowsNamed(windowName).empty(); }, milliseconds);
}

void VirtualDisplay::openOtherWindow(const std::string& windowName, const gdi::Rect& area,
                                     const std::string& ownerName) const {
    if (!display_) return;
    Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), area.left, area.top,
                                        static_cast<unsigned>(area.width()),
                                        static_cast<unsigned>(area.height()), 0, 0, 0xFFFFFF);
    XStoreName(display_, window, windowName.c_str());
    XSizeHints hints{};
    // USPosition asks the window manager to put the window at area as given, not where it would
    // place it.
    hints.flags = USPosition;
    hints.x = area.left;
    hints.y = area.top;
    XSetWMNormalHints(display_, window, &hints);
    // XSetTransientForHint replaces the property, so with several windows of that name the last
    // one found is the owner.
    if (!ownerName.empty())
        for (const SeenWindow& owner : windowsNamed(ownerName)) XSetTransientForHint(display_, window, owner.id);
    // Key events are selected so that keysSeenIn can take them from the queue.
    XSelectInput(display_, window, KeyPressMask | KeyReleaseMask);
    XMapWindow(display_, window);
    XSync(display_, False);
}

std::vector<std::string> VirtualDisplay::keysSeenIn(const std::string& windowName) const {
    std::vector<std::string> keys;
    if (!display_) return keys;
    XSync(display_, False);
    for (const SeenWindow& window : windowsNamed(windowName)) {
        XEvent event;
        // Takes matching events without blocking; a press and its release give two entries, so F5
        // pressed once reads "F5", "F5".
        while (XCheckWindowEvent(display_, window.id, KeyPressMask | KeyReleaseMask, &event)) {
            // Index 0 is the unshifted symbol: Shift+a reads as "a".
            const char* name = XKeysymToString(XLookupKeysym(&event.xkey, 0));
            keys.push_back(name ? name : "?");
        }
    }
    return keys;
}

bool VirtualDisplay::holdHotKey(const std::string& keyName, unsigned modifiers) const {
    if (!display_) return false;
    KeySym symbol = XStringToKeysym(keyName.c_str());
    // Code 0 means no key on the keyboard map gives the symbol. The grab matches only that exact
    // modifier state, so with Lock also on it does not fire.
    KeyCode code = symbol == NoSymbol ? 0 : XKeysymToKeycode(display_, symbol);
    if (code == 0) return false;
    XGrabKey(display_, code, modifiers, DefaultRootWindow(display_), False, GrabModeAsync,
             GrabModeAsync);
    XSync(display_, False);
    return true;
}

void VirtualDisplay::closeOtherWindow(const std::string& windowName) const {
    for (const SeenWindow& window : windowsNamed(windowName)) XDestroyWindow(display_, window.id);
    XSync(display_, False);
}

void VirtualDisplay::nameProcess(const std::string& windowName, pid_t pid) const {
    Atom netWmPid = XInternAtom(display_, "_NET_WM_PID", False);
    // Xlib takes 32-bit property data as an array of long, so the pid is widened first.
    long value = pid;
    for (const SeenWindow& window : windowsNamed(windowName))
        XChangeProperty(display_, window.id, netWmPid, XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&value), 1);
    XSync(display_, False);
}

gdi::Surface VirtualDisplay::grab(const gdi::Rect& area) const {
    // Filled with 0 first, so with no connection or a failed XGetImage the answer is a picture of
    // zeros of the requested size.
    gdi::Surface picture(area.width(), area.height(), 0);
    if (!display_) return picture;
    // The root's image holds whatever windows lie over it; the area must lie inside the screen.
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), area.left, area.top,
                              static_cast<unsigned>(area.width()),
                              static_cast<unsigned>(area.height()), AllPlanes, ZPixmap);
    if (!image) return picture;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            picture.set(x, y, static_cast<gdi::Colour>(XGetPixel(image, x, y) & 0xFFFFFF));
    XDestroyImage(image);
    return picture;
}

std::pair<int, int> VirtualDisplay::pointer() const {
    if (!display_) return {-1, -1};
    Window root = 0, child = 0;
    int x = -1, y = -1, windowX = 0, windowY = 0;
    unsigned buttons = 0;
    XQueryPointer(display_, DefaultRootWindow(display_), &root, &child, &x, &y, &windowX, &windowY,
                  &buttons);
    return {x, y};
}

void VirtualDisplay::paintDesktop(gdi::Colour colour) const {
    if (!display_) return;
    Window root = DefaultRootWindow(display_);
    XSetWindowBackground(display_, root, colour);
    XClearWindow(display_, root);
    XSync(display_, False);
}

void VirtualDisplay::killServer() {
    // Our own connection goes first: Xlib ends a program whose server vanishes.
    if (display_) XCloseDisplay(display_);
    display_ = nullptr;
    stop(server_, SIGKILL);
}

Process::Process(const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment, const std::string& errorFile)
    : pid_(spawn(arguments, environmentWith(environment), errorFile)) {}

Process::~Process() {
    // A recorded status means the process was already reaped and its pid may now be another's, so
    // it is left alone.
    if (pid_ <= 0 || status_) return;
    kill(pid_, SIGTERM);
    if (!waitForExit(5000)) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

std::optional<int> Process::waitForExit(int milliseconds) {
    // Once recorded, the status is returned without another waitpid, since a child is reaped only
    // once. Killed by SIGTERM, 15, it reads 143.
    if (status_ || pid_ <= 0) return status_;
    waitFor(
        [&] {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return true;
        },
        milliseconds);
    return status_;
}

int Process::children() const {
    int children = 0;
    std::error_code error;
    // Entries that are not processes, or that ended during the scan, have no stat to read and are
    // skipped.
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line)) continue;
        // pid (name) state ppid ...; the name may hold spaces, so read after its ')'.
        auto close = line.rfind(')');
        if (close == std::string::npos) continue;
        // For "12 (a) b) S 42 …", the text after the last ')' reads state S and parent 42.
        std::istringstream rest(line.substr(close + 1));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        // Zombies keep their stat file and parent, so unreaped children count.
        if (parent == pid_) ++children;
    }
    return children;
}

bool VirtualDisplay::showOnMonitorsSideBySide(int count, int width, int height) const {
    int major = 0, minor = 0, eventBase = 0, errorBase = 0;
    if (!XRRQueryExtension(display_, &eventBase, &errorBase) ||
        !XRRQueryVersion(display_, &major, &minor) || (major == 1 && minor < 5))
        return false;
    Window root = DefaultRootWindow(display_);
    // The first monitor takes over the server's output, whose own monitor
    // showing the whole screen then goes, as `xrandr --setmonitor` does it.
    int before = 0;
    XRRMonitorInfo* existing = XRRGetMonitors(display_, root, False, &before);
    RROutput output = existing && before > 0 && existing[0].noutput > 0 ? existing[0].outputs[0] : None;
    if (existing) XRRFreeMonitors(existing);
    for (int i = 0; i < count; ++i) {
        bool takesOutput = i == 0 && output != None;
        XRRMonitorInfo* monitor = XRRAllocateMonitor(display_, takesOutput ? 1 : 0);
        if (takesOutput) monitor->outputs[0] = output;
        monitor->name = XInternAtom(display_, ("MONITOR" + std::to_string(i)).c_str(), False);
        monitor->primary = i == 0;
        monitor->x = i * width;
        monitor->width = width;
        monitor->height = height;
        // 254/960 is 25.4 mm over 96 dots in integers: 1024 pixels give 271 mm.
        monitor->mwidth = width * 254 / 960;  // at 96 dots to the inch
        monitor->mheight = height * 254 / 960;
        XRRSetMonitor(display_, root, monitor);
        XRRFreeMonitors(monitor);
    }
    int listed = 0;
    // Listing again is a round trip, so the server has handled every XRRSetMonitor before the
    // count; any monitor left over makes it differ.
    XRRFreeMonitors(XRRGetMonitors(display_, root, False, &listed));
    return listed == count;
}

}  // namespace testing_support
