// How long a menu takes to appear on a real X display, seen from outside as a
// person's eye would see it: from the trigger (a right click sent through XTest,
// a hot key, a SIGUSR1 to a resident menu, the start of a client that asks a
// resident menu, or the start of a one-shot menu program) to the first
// MapNotify of its window ("mapped"), and to the last DAMAGE rectangle inside
// that window once 250 ms pass without another ("painted").
//
//   tvr_x11_bench click WINDOW-NAME PID   right click on the middle of that window
//   tvr_x11_bench hotkey PID              Ctrl held, F5 pressed and let go
//   tvr_x11_bench signal PID              SIGUSR1 to a resident menu
//   tvr_x11_bench ask PID PROGRAM ARGS... start a client that asks the resident menu PID
//   tvr_x11_bench start PROGRAM ARGS...   start a menu program, end it afterwards
//
// Prints one line: mapped ms, painted ms, the peak resident memory (VmHWM,
// kB) of the menu's process while the menu is shown, and for `ask` the
// client's own processor time (ms) and peak resident memory (kB; counting
// the memory of this program, in which posix_spawn starts it).  A
// resident menu is closed again with Escape, so that the next round finds it
// as this one did.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kQuietMs = 250;
constexpr int kGiveUpMs = 10000;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long peakResidentKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

Window findNamed(Display* display, Window window, const char* name) {
    char* title = nullptr;
    if (XFetchName(display, window, &title) && title) {
        bool matches = std::strcmp(title, name) == 0;
        XFree(title);
        if (matches) return window;
    }
    Window root = 0, parent = 0, *children = nullptr, found = 0;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count)) return 0;
    for (unsigned i = 0; i < count && !found; ++i) found = findNamed(display, children[i], name);
    if (children) XFree(children);
    return found;
}

// Waits for the next event until the deadline; false when none came.
bool nextEvent(Display* display, XEvent& event, Clock::time_point deadline) {
    while (!XPending(display)) {
        int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        if (left <= 0) return false;
        pollfd readable{ConnectionNumber(display), POLLIN, 0};
        poll(&readable, 1, left);
    }
    XNextEvent(display, &event);
    return true;
}

struct Seen {
    double mapped = -1;
    double painted = -1;
    Window menu = 0;
};

// Watches the root for the first window mapped after `start`, then for damage
// inside it until the screen has been quiet there for kQuietMs.  Damage is
// taken on the root, registered before the trigger, so that a program that
// draws right after mapping cannot paint before we listen.
Seen watch(Display* display, int damageEvent, Clock::time_point start) {
    Seen seen;
    XRectangle area{};
    auto deadline = start + std::chrono::milliseconds(kGiveUpMs);
    XEvent event;
    while (nextEvent(display, event, deadline)) {
        if (event.type == MapNotify && !seen.menu) {
            seen.mapped = msSince(start);
            seen.menu = event.xmap.window;
            XWindowAttributes attributes;
            XGetWindowAttributes(display, seen.menu, &attributes);
            area = {static_cast<short>(attributes.x), static_cast<short>(attributes.y),
                    static_cast<unsigned short>(attributes.width),
                    static_cast<unsigned short>(attributes.height)};
            deadline = Clock::now() + std::chrono::milliseconds(kQuietMs);
        } else if (event.type == damageEvent + XDamageNotify && seen.menu) {
            const auto& damage = reinterpret_cast<XDamageNotifyEvent&>(event).area;
            bool inside = damage.x < area.x + area.width && damage.x + damage.width > area.x &&
                          damage.y < area.y + area.height && damage.y + damage.height > area.y;
            if (!inside) continue;
            seen.painted = msSince(start);
            deadline = Clock::now() + std::chrono::milliseconds(kQuietMs);
        }
    }
    return seen;
}

void pressEscape(Display* display, Window menu) {
    KeyCode escape = XKeysymToKeycode(display, XK_Escape);
    XTestFakeKeyEvent(display, escape, True, CurrentTime);
    XTestFakeKeyEvent(display, escape, False, CurrentTime);
    XFlush(display);
    auto deadline = Clock::now() + std::chrono::milliseconds(2000);
    XEvent event;
    while (nextEvent(display, event, deadline))
        if (event.type == UnmapNotify && event.xunmap.window == menu) return;
}

void pressKey(Display* display, KeySym symbol, bool down) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), down ? True : False, CurrentTime);
}

int usage() {
    std::fprintf(stderr,
                 "usage: tvr_x11_bench click WINDOW-NAME PID | hotkey PID | signal PID |"
                 " ask PID PROGRAM ARGS... | start PROGRAM ARGS...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    std::string mode = argv[1];
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "tvr_x11_bench: cannot open the display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XTestQueryExtension(display, &damageEvent, &damageError, &major, &minor)) {
        std::fprintf(stderr, "tvr_x11_bench: the display lacks DAMAGE or XTEST\n");
        return 1;
    }
    XDamageQueryExtension(display, &damageEvent, &damageError);
    Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XDamageCreate(display, root, XDamageReportRawRectangles);

    pid_t pid = 0;
    if (mode == "click" && argc == 4) {
        pid = std::stoi(argv[3]);
        Window target = findNamed(display, root, argv[2]);
        if (!target) {
            std::fprintf(stderr, "tvr_x11_bench: no window named \"%s\"\n", argv[2]);
            return 1;
        }
        XWindowAttributes attributes;
        XGetWindowAttributes(display, target, &attributes);
        Window child = 0;
        int x = 0, y = 0;
        XTranslateCoordinates(display, target, root, attributes.width / 2, 16, &x, &y, &child);
        XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        XSync(display, False);
    } else if ((mode == "signal" || mode == "hotkey") && argc == 3) {
        pid = std::stoi(argv[2]);
    } else if (mode == "ask" && argc >= 4) {
        pid = std::stoi(argv[2]);
    } else if (mode != "start") {
        return usage();
    }
    // Ctrl is down before the time starts, as a person's is before the F5.
    if (mode == "hotkey") pressKey(display, XK_Control_L, true);
    // Whatever settling the set-up caused is not the menu's.
    XSync(display, False);
    for (XEvent stale; XPending(display);) XNextEvent(display, &stale);

    pid_t client = 0;
    auto start = Clock::now();
    if (mode == "click") {
        XTestFakeButtonEvent(display, 3, True, CurrentTime);
        XTestFakeButtonEvent(display, 3, False, CurrentTime);
        XFlush(display);
    } else if (mode == "hotkey") {
        pressKey(display, XK_F5, true);
        pressKey(display, XK_F5, false);
        pressKey(display, XK_Control_L, false);
        XFlush(display);
    } else if (mode == "signal") {
        kill(pid, SIGUSR1);
    } else if (mode == "ask") {
        if (posix_spawnp(&client, argv[3], nullptr, nullptr, argv + 3, environ) != 0) {
            std::fprintf(stderr, "tvr_x11_bench: cannot start %s\n", argv[3]);
            return 1;
        }
    } else if (posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::fprintf(stderr, "tvr_x11_bench: cannot start %s\n", argv[2]);
        return 1;
    }
    Seen seen = watch(display, damageEvent, start);
    long peakKb = peakResidentKb(pid);
    // The client's own cost: the processor time it took, and its memory.
    double clientMs = -1;
    long clientKb = -1;
    if (client) {
        int status = 0;
        rusage used{};
        wait4(client, &status, 0, &used);
        clientMs = (used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000.0 +
                   (used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1000.0;
        clientKb = used.ru_maxrss;
    }

    if (mode == "start") {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    } else if (seen.menu) {
        pressEscape(display, seen.menu);
    }
    XCloseDisplay(display);
    std::printf("%.2f %.2f %ld %.2f %ld\n", seen.mapped, seen.painted, peakKb, clientMs, clientKb);
    return seen.menu && seen.painted >= 0 ? 0 : 1;
}
