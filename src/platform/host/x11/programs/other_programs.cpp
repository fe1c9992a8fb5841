/*
 * Mirrors other X clients' top-level windows as platform windows of a private class, with one
 * foreign kernel task per process id. start() selects property and substructure events on the root
 * and builds the first mirrors. propertyChanged, configured and mapChanged only note what changed.
 * updateChanged() later rebuilds the client list, follows the active window and brings each noted
 * mirror up to date through update(). Platform requests reach handle() through
 * foreignWindowProcedure and mirrorsNow, and become window manager messages or direct Xlib calls;
 * the mirror then waits for X to report the result. applying_ is set while this code changes a
 * mirror itself, so its own messages are not echoed back to X.
 */
#include "platform/host/x11/programs/other_programs.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "platform/host/x11/windows/device_pixels.h"
#include "platform/kernel/tasks.h"
#include "platform/user/windows/windows.h"

namespace x11 {

namespace {

// The private class every mirror is created with.
constexpr char kForeignClass[] = "X11ForeignWindow";
// EWMH source indication for a request from a pager or task list, as opposed to 1 for an
// application.
constexpr long kActivationByPager = 2;
// _NET_WM_STATE actions: remove or add the listed states.
constexpr long kStateRemove = 0, kStateAdd = 1;
// WM_STATE's iconic value, as ICCCM defines it.
constexpr long kIconicState = 3;
// WM_ACTIVATE's word for a window losing activation.
constexpr WORD kInactive = 0;
// An iconified program's window has no place on our screen.
constexpr INT kNowhere = -32000;

// The one set of mirrors the window procedure reaches.
OtherPrograms* mirrorsNow = nullptr;

// With no started instance, messages get default handling.
LRESULT foreignWindowProcedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (mirrorsNow) return mirrorsNow->handle(handle, message, wParam, lParam);
    return DefWindowProc(handle, message, wParam, lParam);
}

// Registers once per process. A failed registration leaves the flag false, so it is tried again on
// the next start.
void registerForeignClass() {
    static bool registered = false;
    if (registered) return;
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = foreignWindowProcedure;
    windowClass.lpszClassName = kForeignClass;
    registered = RegisterClass(&windowClass) != 0;
}

// A property of 32-bit items (windows, atoms, cardinals); empty when missing.
std::vector<unsigned long> longs(::Display* display, Window window, Atom property, Atom type) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    // Xlib hands format-32 items back as C longs whatever their width on the wire, so they are
    // read as unsigned long. At most 4096 are asked for; another type or format gives an empty
    // list.
    if (XGetWindowProperty(display, window, property, 0, 4096, False, type, &actual, &format,
                           &count, &after, &data) == Success &&
        data && format == 32) {
        auto* values = reinterpret_cast<unsigned long*>(data);
        items.assign(values, values + count);
    }
    // Xlib may return data even when the format check fails, so it is freed on every path.
    if (data) XFree(data);
    return items;
}

// The length is in 32-bit units, so at most 4096 bytes are read. A missing property, or one of
// another type or format, gives "", which update takes as no title.
std::string text(::Display* display, Window window, Atom property, Atom type) {
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string value;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual, &format,
                           &count, &after, &data) == Success &&
        data && format == 8)
        value.assign(reinterpret_cast<char*>(data), count);
    if (data) XFree(data);
    return value;
}

// With only_if_exists False, the server creates the atom if it has none by that name.
Atom atom(::Display* display, const char* name) { return XInternAtom(display, name, False); }

// The program a process runs, "/usr/bin/xclock"; "" when it cannot be known.
std::string executableOf(pid_t pid) {
    if (pid <= 0) return {};
    char path[4096];
    std::string link = "/proc/" + std::to_string(pid) + "/exe";
    // Pid 0, a process of another user or one that has ended gives a failed readlink and so "".
    // readlink does not terminate the text, so the length it returns bounds the string.
    ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<size_t>(length)) : std::string();
}

// "/usr/bin/xclock" -> "XCLOCK.EXE", as the task list names a program.
std::string moduleNameOf(const std::string& executable) {
    // For a name without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is
    // kept.
    std::string name = executable.empty() ? "PROGRAM" : executable.substr(executable.rfind('/') + 1);
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name + ".EXE";
}

}  // namespace

OtherPrograms::OtherPrograms(const Connection& connection, std::function<HWND(Window)> ours,
                             std::function<std::optional<int>(pid_t)> showFor)
    : connection_(connection), ours_(std::move(ours)), showFor_(std::move(showFor)) {}

// Clears the window procedure's pointer only if it still names this instance.
OtherPrograms::~OtherPrograms() {
    if (mirrorsNow == this) mirrorsNow = nullptr;
}

// A second start while started does nothing. mirrorsNow is set before any mirror is created, so
// this instance receives even the first creation messages.
void OtherPrograms::start() {
    if (started_) return;
    started_ = true;
    mirrorsNow = this;
    registerForeignClass();
    // Without a window manager, windows coming and going are only seen as maps;
    // and a window manager may go while we run.
    XSelectInput(connection_.display(), connection_.root(), PropertyChangeMask | SubstructureNotifyMask);
    // The active window is read before refresh, so add can make the mirror of an already-active
    // window active.
    auto active = longs(connection_.display(), connection_.root(), connection_.atoms().netActiveWindow,
                        XA_WINDOW);
    active_ = active.empty() ? 0 : active[0];
    refresh();
}

// Keys are copied first because remove erases from clients_. After stop, refresh does nothing, and
// start can run again.
void OtherPrograms::stop() {
    std::vector<Window> all;
    for (const auto& [id, client] : clients_) all.push_back(id);
    for (Window id : all) remove(id);
    started_ = false;
    if (mirrorsNow == this) mirrorsNow = nullptr;
}

// The window manager's clients, bottom first; with none, the mapped top-level
// windows that are not pop-ups.
std::vector<Window> OtherPrograms::topLevelClients() const {
    ::Display* display = connection_.display();
    // The stacking list is preferred for its bottom-to-top order, and _NET_CLIENT_LIST is the
    // fallback. windowManagerRuns is checked inside the loop, so without a window manager neither
    // root property is used, even one a departed window manager left there.
    for (const char* list : {"_NET_CLIENT_LIST_STACKING", "_NET_CLIENT_LIST"}) {
        if (!connection_.windowManagerRuns()) break;
        auto clients = longs(display, connection_.root(), atom(display, list), XA_WINDOW);
        if (!clients.empty()) return {clients.begin(), clients.end()};
    }
    std::vector<Window> windows;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    // XQueryTree lists the root's children bottom first, so this list runs bottom to top too.
    // Unmapped and override-redirect windows, such as menus and tooltips, are left out.
    if (!XQueryTree(display, connection_.root(), &root, &parent, &children, &count)) return windows;
    for (unsigned i = 0; i < count; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable && !attributes.override_redirect)
            windows.push_back(children[i]);
    }
    if (children) XFree(children);
    return windows;
}

// Our own windows, the desktop's picture and docks are not other programs' windows.
bool OtherPrograms::mirrors(Window window) const {
    // ours_ gives a nonzero handle for our own X windows. Every listed type is checked, and a
    // window with no _NET_WM_WINDOW_TYPE is mirrored.
    if (ours_(window)) return false;
    ::Display* display = connection_.display();
    for (unsigned long type :
         longs(display, window, connection_.atoms().netWmWindowType, XA_ATOM))
        if (type == atom(display, "_NET_WM_WINDOW_TYPE_DESKTOP") ||
            type == atom(display, "_NET_WM_WINDOW_TYPE_DOCK"))
            return false;
    return true;
}

// Unlisted windows lose their mirrors, and listed ones without a mirror get one if mirrors()
// allows; then everything is restacked in list order. A window mirrors() refused is checked again
// on every refresh.
void OtherPrograms::refresh() {
    if (!started_) return;
    std::vector<Window> now = topLevelClients();
    std::vector<Window> gone;
    for (const auto& [id, client] : clients_)
        if (std::find(now.begin(), now.end(), id) == now.end()) gone.push_back(id);
    for (Window id : gone) remove(id);
    for (Window id : now)
        if (!clients_.count(id) && mirrors(id)) add(id);
    restack(now);
}

void OtherPrograms::add(Window window) {
    ::Display* display = connection_.display();
    // Property and structure events let title, state and geometry changes, and unmaps, reach this
    // code.
    XSelectInput(display, window, PropertyChangeMask | StructureNotifyMask);
    Client client;
    client.id = window;
    auto pid = longs(display, window, connection_.atoms().netWmPid, XA_CARDINAL);
    client.pid = pid.empty() ? 0 : static_cast<pid_t>(pid[0]);
    // Windows of one process are one task; a window that names no process is a task alone.
    HTASK task = client.pid ? tasks_[client.pid] : 0;
    if (!task) {
        std::string executable = executableOf(client.pid);
        // The task is named after the executable: "XCLOCK.EXE" for /usr/bin/xclock, or
        // "PROGRAM.EXE" when unknown. A window without a pid gets its own task, which is not kept
        // in tasks_.
        task = kernel::startForeignTask(moduleNameOf(executable), executable);
        if (client.pid) tasks_[client.pid] = task;
    }
    client.task = task;
    {
        // The window is created while its task runs, so it belongs to that task. It starts hidden
        // at zero size, and update gives it its place. applying_ keeps the creation messages from
        // reaching X.
        kernel::TaskSwitch running(task);
        applying_ = true;
        client.handle = CreateWindow(kForeignClass, "", WS_OVERLAPPEDWINDOW, 0, 0, 0, 0, 0, 0,
                                     kernel::findTask(task)->instance, nullptr);
        applying_ = false;
    }
    // update runs on the stored entry, so the minimized and maximized flags it sets are kept.
    Client& added = clients_[window] = client;
    update(added);
    // followActivation looks the window up in clients_, so this must come after storing it.
    if (window == active_) followActivation();
    // A window of a process we started gets that start's show command, once. A pid that arrives
    // after the window is handled by propertyChanged re-adding it.
    if (client.pid && showFor_)
        if (auto show = showFor_(client.pid)) applyShow(added, *show);
}

void OtherPrograms::remove(Window window) {
    auto found = clients_.find(window);
    if (found == clients_.end()) return;
    // Copied before erasing, since the map entry goes with the erase.
    Client client = found->second;
    clients_.erase(found);
    XSelectInput(connection_.display(), window, NoEventMask);
    // The windows it owned stay on the screen: they must not go with it, as a
    // platform window's owned windows do.
    for (auto& [id, other] : clients_)
        if (user::Window* owned = user::find(other.handle); owned && owned->parent == client.handle)
            owned->parent = 0;
    applying_ = true;
    // The mirror may already have been destroyed, so it is looked up first. It is destroyed while
    // its task runs.
    if (user::find(client.handle)) {
        kernel::TaskSwitch running(client.task);
        DestroyWindow(client.handle);
    }
    applying_ = false;
    // The task ends with its last mirror. A pid-less window's task ends with its only window.
    bool emptied = std::none_of(clients_.begin(), clients_.end(),
                                [&](const auto& entry) { return entry.second.task == client.task; });
    if (!emptied) return;
    if (client.pid) tasks_.erase(client.pid);
    kernel::endForeignTask(client.task);
}

// The platform's record made to match what X says of the window now.
void OtherPrograms::update(Client& client) {
    ::Display* display = connection_.display();
    const Atoms& atoms = connection_.atoms();
    Window id = client.id;
    // The UTF-8 EWMH title is preferred, with the older WM_NAME string as the fallback.
    std::string title = text(display, id, atoms.netWmName, atoms.utf8String);
    if (title.empty()) title = text(display, id, XA_WM_NAME, XA_STRING);

    bool hidden = false, maximizedVertically = false, maximizedHorizontally = false;
    for (unsigned long state : longs(display, id, atoms.netWmState, XA_ATOM)) {
        hidden |= state == atom(display, "_NET_WM_STATE_HIDDEN");
        maximizedVertically |= state == atom(display, "_NET_WM_STATE_MAXIMIZED_VERT");
        maximizedHorizontally |= state == atom(display, "_NET_WM_STATE_MAXIMIZED_HORZ");
    }
    auto wmState = longs(display, id, atoms.wmState, atoms.wmState);
    // Either an iconic WM_STATE or _NET_WM_STATE_HIDDEN counts as minimized. Maximized needs both
    // the vertical and the horizontal state.
    client.minimized = hidden || (!wmState.empty() && static_cast<long>(wmState[0]) == kIconicState);
    client.maximized = maximizedVertically && maximizedHorizontally;

    Window transientFor = 0;
    HWND owner = 0;
    // The owner is the mirror of the window this one is transient for. No hint, or a transient for
    // an unmirrored window, leaves the mirror without an owner.
    if (XGetTransientForHint(display, id, &transientFor)) {
        if (auto found = clients_.find(transientFor); found != clients_.end())
            owner = found->second.handle;
    }

    XWindowAttributes attributes{};
    // If the attributes cannot be read, the window may already be gone, and its place is left as
    // it was.
    bool known = XGetWindowAttributes(display, id, &attributes);
    int x = 0, y = 0;
    Window child = 0;
    // This gives the client's origin on the root, which differs from attributes.x and y once a
    // window manager has put the window inside a frame.
    XTranslateCoordinates(display, id, connection_.root(), 0, 0, &x, &y, &child);
    // The frame the window manager drew round it is the program's window too.
    auto frame = longs(display, id, atom(display, "_NET_FRAME_EXTENTS"), XA_CARDINAL);
    long left = 0, right = 0, top = 0, bottom = 0;
    // The extents are left, right, top, bottom. For a 300x200 client at (100, 50) with extents 2,
    // 2, 24, 2, the device rectangle is (98, 26) to (402, 252).
    if (frame.size() == 4) {
        left = static_cast<long>(frame[0]);
        right = static_cast<long>(frame[1]);
        top = static_cast<long>(frame[2]);
        bottom = static_cast<long>(frame[3]);
    }

    user::Window* window = user::find(client.handle);
    // Nothing is set if the mirror has been destroyed meanwhile.
    if (!window) return;
    kernel::TaskSwitch running(client.task);
    applying_ = true;
    if (window->text != title) SetWindowText(client.handle, title.c_str());
    window->parent = owner;
    // A minimized window counts as viewable even though iconified windows are unmapped. A newly
    // minimized window is minimized without activation; a shown one is restored if needed and
    // placed; a window that is not viewable is hidden.
    bool viewable = known && (attributes.map_state == IsViewable || client.minimized);
    if (client.minimized && !IsIconic(client.handle)) {
        // The icon is placed at -32000, so the platform draws none of it on its own screen.
        window->iconPosition = {kNowhere, kNowhere};
        window->iconPlaced = true;
        ShowWindow(client.handle, SW_SHOWMINNOACTIVE);
    } else if (!client.minimized && viewable) {
        if (IsIconic(client.handle) || !IsWindowVisible(client.handle))
            ShowWindow(client.handle, SW_SHOWNOACTIVATE);
        if (known) {
            gdi::Rect device{static_cast<int>(x - left), static_cast<int>(y - top),
                             static_cast<int>(x + attributes.width + right),
                             static_cast<int>(y + attributes.height + bottom)};
            // X gives device pixels, and the mirror takes logical units at the connection's scale.
            gdi::Rect place = toLogical(device, connection_.scale());
            SetWindowPos(client.handle, 0, static_cast<INT>(place.left), static_cast<INT>(place.top),
                         static_cast<INT>(place.width()), static_cast<INT>(place.height()),
                         SWP_NOZORDER | SWP_NOACTIVATE);
        }
    } else if (!viewable && IsWindowVisible(client.handle)) {
        ShowWindow(client.handle, SW_HIDE);
    }
    applying_ = false;
}

// X's order among the windows the platform knows: each other program's window
// goes just below the nearest window above it, ours or another's.
void OtherPrograms::restack(const std::vector<Window>& bottomToTop) {
    // Walks from top to bottom, remembering the last handle seen. Our own windows are never moved,
    // but they anchor the next mirror below them. For X order A, ours B, C from the bottom up, C
    // goes to the top, B stays, and A is placed after B.
    HWND above = 0;
    for (auto it = bottomToTop.rbegin(); it != bottomToTop.rend(); ++it) {
        auto found = clients_.find(*it);
        HWND handle = found != clients_.end() ? found->second.handle : ours_(*it);
        if (!handle) continue;
        if (found != clients_.end()) {
            if (above)
                user::placeAfter(handle, above);
            else
                user::bringToTop(handle);
        }
        above = handle;
    }
}

void OtherPrograms::propertyChanged(const XPropertyEvent& event) {
    ::Display* display = connection_.display();
    // On the root, only the active window and the client lists matter; other root properties are
    // ignored.
    if (event.window == connection_.root()) {
        if (event.atom == connection_.atoms().netActiveWindow)
            activeChanged_ = true;
        else if (event.atom == atom(display, "_NET_CLIENT_LIST_STACKING") ||
                 event.atom == atom(display, "_NET_CLIENT_LIST"))
            listsChanged_ = true;
        return;
    }
    auto found = clients_.find(event.window);
    if (found == clients_.end()) return;
    // Some toolkits name the process only after the window is up: the window
    // then joins its process's task, and a program we started gets its show state.
    if (event.atom == connection_.atoms().netWmPid && !found->second.pid) {
        remove(event.window);
        add(event.window);
        restack(topLevelClients());
        return;
    }
    if (matters(event.atom)) changed_.insert(event.window);
}

// What the mirror shows: the title, the state, the owner and the frame.  Others
// change often (a toolkit notes the time of each key press on its window).
bool OtherPrograms::matters(Atom property) const {
    ::Display* display = connection_.display();
    const Atoms& atoms = connection_.atoms();
    return property == XA_WM_NAME || property == XA_WM_TRANSIENT_FOR ||
           property == atoms.netWmName || property == atoms.netWmState ||
           property == atoms.wmState || property == atom(display, "_NET_FRAME_EXTENTS");
}

void OtherPrograms::updateChanged() {
    bool mapsChanged = std::exchange(mapsChanged_, false);
    // mapsChanged_ is cleared either way. Maps rebuild the list only without a window manager,
    // since otherwise the lists report them. The refresh comes first, so new windows exist before
    // activation and updates are applied.
    if (std::exchange(listsChanged_, false) || (mapsChanged && !connection_.windowManagerRuns()))
        refresh();
    if (std::exchange(activeChanged_, false)) activeWindowChanged();
    // changed_ is swapped out before the loop, so windows noted during updates wait for the next
    // batch. Windows removed meanwhile are skipped.
    for (Window window : std::exchange(changed_, {}))
        if (auto found = clients_.find(window); found != clients_.end()) update(found->second);
}

void OtherPrograms::activeWindowChanged() {
    auto active = longs(connection_.display(), connection_.root(),
                        connection_.atoms().netActiveWindow, XA_WINDOW);
    Window now = active.empty() ? 0 : active[0];
    // previousActive_ moves only on a real change, so a repeated notice for the same window keeps
    // the earlier one for applyShow.
    if (now != active_) previousActive_ = active_;
    active_ = now;
    followActivation();
}

// Another program's window the person (or its program) activated is the active
// window for the platform too: ours hears it is no longer active.
void OtherPrograms::followActivation() {
    auto found = clients_.find(active_);
    // Nothing happens for an unmirrored window, such as one of ours, or when the mirror is already
    // active.
    if (found == clients_.end() || GetActiveWindow() == found->second.handle) return;
    applying_ = true;
    SetActiveWindow(found->second.handle);
    applying_ = false;
}

void OtherPrograms::configured(const XConfigureEvent& event) {
    // Only mirrored windows are noted, and update reads the place afresh rather than from the
    // event.
    if (clients_.count(event.window)) changed_.insert(event.window);
}

void OtherPrograms::mapChanged(Window window) {
    if (!started_) return;
    if (clients_.count(window)) changed_.insert(window);
    mapsChanged_ = true;
}

void OtherPrograms::closeAll() {
    for (const auto& [id, client] : clients_) askToClose(client);
    XFlush(connection_.display());
}

// A program we started asked to come up minimized, maximized or without the focus.
void OtherPrograms::applyShow(Client& client, int show) {
    // Any other command leaves the window as it came up. For the no-activate commands, the focus
    // goes back to the previously active window, but only if the new window took the focus and
    // there was a previous one.
    if (show == SW_SHOWMINIMIZED || show == SW_SHOWMINNOACTIVE || show == SW_MINIMIZE)
        iconify(client);
    else if (show == SW_SHOWMAXIMIZED)
        setMaximized(client, true);
    bool keepsFocus = show == SW_SHOWNOACTIVATE || show == SW_SHOWMINNOACTIVE;
    if (keepsFocus && active_ == client.id && previousActive_) activate(previousActive_);
}

OtherPrograms::Client* OtherPrograms::clientOf(HWND handle) {
    // clients_ is keyed by X window, so finding a handle means searching every client.
    for (auto& [id, client] : clients_)
        if (client.handle == handle) return &client;
    return nullptr;
}

LRESULT OtherPrograms::handle(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    // While applying_ is set, the message comes from this code's own change, so it gets default
    // handling and nothing is sent to X.
    Client* client = applying_ ? nullptr : clientOf(handle);
    if (!client) return DefWindowProc(handle, message, wParam, lParam);
    switch (message) {
        case WM_CLOSE:
            askToClose(*client);
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits of a system command are used by the system, so they are masked
            // off.
            switch (wParam & 0xFFF0) {
                case SC_MINIMIZE:
                    iconify(*client);
                    return 0;
                case SC_MAXIMIZE:
                    // An icon opens maximized, as a Windows icon does.
                    setMaximized(*client, true);
                    // Activation brings an iconified window back; maximizing first makes it come
                    // back maximized.
                    if (client->minimized) activate(client->id);
                    return 0;
                case SC_RESTORE:
                    // Restoring from an icon means activating; restoring otherwise removes the
                    // maximized state.
                    if (client->minimized)
                        activate(client->id);
                    else
                        setMaximized(*client, false);
                    return 0;
                default:
                    break;
            }
            break;
        case WM_SIZE:
            // ShowWindow from the platform: the real window follows.
            if (wParam == SIZE_MINIMIZED && !client->minimized) iconify(*client);
            if (wParam == SIZE_MAXIMIZED && !client->maximized) setMaximized(*client, true);
            if (wParam == SIZE_RESTORED && client->minimized) activate(client->id);
            break;
        case WM_ACTIVATE:
            // Deactivation is left alone, because X picks the next active window itself.
            if (LOWORD(wParam) != kInactive && active_ != client->id) activate(client->id);
            break;
        default:
            break;
    }
    return DefWindowProc(handle, message, wParam, lParam);
}

void OtherPrograms::askToClose(const Client& client) const {
    ::Display* display = connection_.display();
    const Atoms& atoms = connection_.atoms();
    Atom* protocols = nullptr;
    int count = 0;
    bool deletable = false;
    // The list Xlib allocates is freed here. A window without WM_PROTOCOLS is not deletable.
    if (XGetWMProtocols(display, client.id, &protocols, &count)) {
        deletable = std::find(protocols, protocols + count, atoms.wmDeleteWindow) != protocols + count;
        XFree(protocols);
    }
    // A program that cannot be asked is left running: it is never killed.
    if (!deletable) return;
    // The ICCCM delete request goes to the window itself with an empty event mask, which delivers
    // it to the client that created the window.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = client.id;
    event.xclient.message_type = atoms.wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(atoms.wmDeleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, client.id, False, NoEventMask, &event);
    XFlush(display);
}

void OtherPrograms::iconify(const Client& client) const {
    // XIconifyWindow asks the window manager through the root; the mirror follows once WM_STATE
    // changes.
    XIconifyWindow(connection_.display(), client.id, connection_.screen());
    XFlush(connection_.display());
}

void OtherPrograms::setMaximized(const Client& client, bool maximized) const {
    ::Display* display = connection_.display();
    // The _NET_WM_STATE request carries the action in l[0], the two states in l[1] and l[2] and
    // the source in l[3]. It goes to the root, where the window manager receives it.
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = client.id;
    event.xclient.message_type = connection_.atoms().netWmState;
    event.xclient.format = 32;
    event.xclient.data.l[0] = maximized ? kStateAdd : kStateRemove;
    event.xclient.data.l[1] = static_cast<long>(atom(display, "_NET_WM_STATE_MAXIMIZED_VERT"));
    event.xclient.data.l[2] = static_cast<long>(atom(display, "_NET_WM_STATE_MAXIMIZED_HORZ"));
    event.xclient.data.l[3] = kActivationByPager;
    XSendEvent(display, connection_.root(), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
}

void OtherPrograms::activate(Window window) const {
    ::Display* display = connection_.display();
    // With no window manager to ask, the window is mapped, raised and focused directly.
    if (!connection_.windowManagerRuns()) {
        XMapRaised(display, window);
        XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
        XFlush(display);
        return;
    }
    // The _NET_ACTIVE_WINDOW request carries the source in l[0] and the timestamp in l[1].
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = connection_.atoms().netActiveWindow;
    event.xclient.format = 32;
    event.xclient.data.l[0] = kActivationByPager;
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, connection_.root(), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XFlush(display);
}

}  // namespace x11
