#include "platform/host/x11/desktop.h"

#include <X11/XKBlib.h>

#include <algorithm>

#include "platform/host/x11/windows/device_pixels.h"
#include "platform/host/x11/windows/monitors.h"

namespace x11 {

namespace {

// While a menu waits for someone else to let go of the pointer or keyboard.
constexpr int kGrabRetry = 50;

}  // namespace

std::unique_ptr<Desktop> Desktop::open(const std::string& name, std::string& error) {
    auto connection = Connection::open(name, error);
    if (!connection) return nullptr;
    return std::unique_ptr<Desktop>(new Desktop(std::move(connection)));
}

Desktop::Desktop(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)), keymap_(connection_->display()),
      inputMethod_(connection_->display()), keyState_(*connection_, keymap_),
      hotKeys_(*connection_, keymap_), input_(keymap_, inputMethod_, connection_->scale()),
      presenter_(*connection_),
      singleCopy_(*connection_), clipboard_(*connection_),
      dropTarget_(*connection_),
      otherPrograms_(
          *connection_, [this](Window window) { return presenter_.platformWindowOf(window); },
          [this](pid_t pid) { return showFor_ ? showFor_(pid) : std::nullopt; }) {
    // A key held down repeats as presses alone, as on Windows, not as
    // releases and presses.
    XkbSetDetectableAutoRepeat(connection_->display(), True, nullptr);
}

host::ScreenSize Desktop::size() const {
    int scale = connection_->scale();
    return {toLogical(DisplayWidth(connection_->display(), connection_->screen()), scale),
            toLogical(DisplayHeight(connection_->display(), connection_->screen()), scale)};
}

std::vector<host::MonitorArea> Desktop::monitors() const { return screenMonitors(*connection_); }

void Desktop::startScreenSaver() {
    XActivateScreenSaver(connection_->display());
    XFlush(connection_->display());
}

void Desktop::present() {
    presenter_.present(input_.lastTime());
    // After the first pictures: what they need not wait for (the first request
    // that waits for an answer sends them on their way).
    otherPrograms_.start();
    if (!connection_->hasArrow()) {
        connection_->arrow();
        presenter_.showArrows();
    }
}

bool Desktop::waitForEvents(int timeout, std::vector<pollfd>& others) {
    ::Display* display = connection_->display();
    for (pollfd& other : others) other.revents = 0;
    // What we asked of the server goes out, and events Xlib read meanwhile
    // (answers bring them in) are queued, where poll would not see them.  That
    // costs reading the connection, about as much as the rest of an idle
    // wake-up: without a request or an event read since the last time, there
    // is nothing to send and nothing read.
    if (NextRequest(display) != lookedAfterRequest_ || eventsRead_) {
        XFlush(display);
        lookedAfterRequest_ = NextRequest(display);
        eventsRead_ = false;
        if (XEventsQueued(display, QueuedAfterReading) > 0) return glanceAt(others);
    }
    if (XEventsQueued(display, QueuedAlready) > 0) return glanceAt(others);
    if (presenter_.grabPending()) timeout = timeout < 0 ? kGrabRetry : std::min(timeout, kGrabRetry);
    polled_.assign(1, {ConnectionNumber(display), POLLIN, 0});
    polled_.insert(polled_.end(), others.begin(), others.end());
    int ready = poll(polled_.data(), polled_.size(), timeout);
    if (ready == 0) return false;
    for (size_t i = 0; i < others.size(); ++i)
        // A signal came: everything is looked at.
        others[i].revents = ready < 0 ? POLLIN : polled_[i + 1].revents;
    return ready < 0 || polled_[0].revents != 0;
}

// Events are waiting already, but what came on the other descriptors before
// them must still be seen in the same round: a click that follows an editor's
// save must not be handled before the save is.
bool Desktop::glanceAt(std::vector<pollfd>& others) {
    if (!others.empty() && poll(others.data(), others.size(), 0) < 0)
        for (pollfd& other : others) other.revents = POLLIN;
    return true;
}

void Desktop::handleEvents(bool eventsCame) {
    ::Display* display = connection_->display();
    // A batch at a time: a program flooding us with events must not keep the
    // platform from its own messages, timers and painting.
    if (eventsCame) eventsRead_ = true;
    for (int batch = eventsCame ? XPending(display) : 0; batch > 0; --batch) {
        XEvent event;
        XNextEvent(display, &event);
        handle(event);
        // What a press starts (dragging an icon, a menu) must be under way
        // before the moves after it arrive, or they go to whatever is beneath.
        if (event.type == ButtonPress) break;
    }
    otherPrograms_.updateChanged();
    input_.flush();
    keyState_.update();
}

void Desktop::catchUpCursor() { keyState_.catchUpCursor(); }

// Each kind of event to the one part that handles it.
void Desktop::handle(XEvent& event) {
    // The input method's own traffic with its server is for it alone; keys
    // pass it below, once a hot key has had its turn.
    if (event.type != KeyPress && event.type != KeyRelease && inputMethod_.filter(event)) return;
    switch (event.type) {
        case KeyPress:
        case KeyRelease:
            if (hotKeys_.take(event.xkey)) {
                input_.noteTime(event.xkey.time);
                break;
            }
            // A dead key, or a key an input method server reads first and
            // sends back once it knows what it types.
            if (inputMethod_.filter(event)) break;
            input_.key(event.xkey, event.type == KeyPress);
            break;
        case ButtonPress:
        case ButtonRelease:
            input_.button(event.xbutton, event.type == ButtonPress);
            break;
        case MotionNotify:
            input_.motion(event.xmotion);
            break;
        case Expose:
            presenter_.exposed(event.xexpose);
            break;
        case ConfigureNotify:
            input_.flush();
            // Heard on the root too (with no window manager): that copy is for others' windows.
            if (event.xconfigure.event == event.xconfigure.window) presenter_.configured(event.xconfigure);
            otherPrograms_.configured(event.xconfigure);
            break;
        case MapNotify:
            if (event.xmap.event == event.xmap.window)
                presenter_.mapped(event.xmap.window, true, input_.lastTime());
            otherPrograms_.mapChanged(event.xmap.window);
            break;
        case UnmapNotify:
            if (event.xunmap.event == event.xunmap.window)
                presenter_.mapped(event.xunmap.window, false, input_.lastTime());
            otherPrograms_.mapChanged(event.xunmap.window);
            break;
        case PropertyNotify:
            presenter_.propertyChanged(event.xproperty);
            otherPrograms_.propertyChanged(event.xproperty);
            break;
        case ReparentNotify:
            presenter_.reparented(event.xreparent);
            break;
        case ClientMessage:
            if (!dropTarget_.message(event.xclient)) presenter_.closeAsked(event.xclient);
            break;
        case FocusIn:
        case FocusOut:
            input_.flush();
            presenter_.focused(event.xfocus);
            break;
        case SelectionRequest:
            if (!clipboard_.answer(event.xselectionrequest)) singleCopy_.refuse(event.xselectionrequest);
            break;
        case SelectionNotify:
            dropTarget_.selectionNotified(event.xselection);
            break;
        case SelectionClear:
            clipboard_.cleared(event.xselectionclear);
            break;
        case MappingNotify:
            XRefreshKeyboardMapping(&event.xmapping);
            if (event.xmapping.request != MappingPointer) {
                keymap_.reload();
                hotKeys_.mappingChanged();
            }
            keyState_.mappingChanged(event.xmapping);
            break;
        case GenericEvent:
            keyState_.take(event);
            break;
        default:
            break;
    }
}

}  // namespace x11
