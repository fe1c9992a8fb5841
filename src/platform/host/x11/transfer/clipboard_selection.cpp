#include "platform/host/x11/transfer/clipboard_selection.h"

#include <X11/Xatom.h>
#include <poll.h>

#include <algorithm>
#include <chrono>

#include "platform/machine/journal_entry.h"
#include "platform/host/x11/transfer/latin1_text.h"

namespace x11 {

namespace {

constexpr int kAnswerWait = 1000;  // milliseconds, for an answer or a piece of one
constexpr int kPiecesWait = 5000;  // for all the pieces of a text sent in pieces

}  // namespace

ClipboardSelection::ClipboardSelection(const Connection& connection)
    : connection_(connection), display_(connection.display()),
      window_(XCreateWindow(display_, connection.root(), -1, -1, 1, 1, 0, 0, InputOnly, nullptr, 0,
                            nullptr)),
      clipboard_(XInternAtom(display_, "CLIPBOARD", False)),
      targets_(XInternAtom(display_, "TARGETS", False)),
      text_(XInternAtom(display_, "TEXT", False)),
      incr_(XInternAtom(display_, "INCR", False)),
      property_(XInternAtom(display_, "TIVOR_CLIPBOARD", False)) {
    // A text handed over in pieces comes as new values of our property.
    XSelectInput(display_, window_, PropertyChangeMask);
}

ClipboardSelection::~ClipboardSelection() { XDestroyWindow(display_, window_); }

void ClipboardSelection::setText(const std::string& text) {
    if (text.empty() || text.size() > kClipboardMostOffered) {
        if (held_) XSetSelectionOwner(display_, clipboard_, None, CurrentTime);
        held_.reset();
        XFlush(display_);
        return;
    }
    XSetSelectionOwner(display_, clipboard_, window_, CurrentTime);
    if (XGetSelectionOwner(display_, clipboard_) == window_)
        held_ = text;
    else
        held_.reset();
}

std::optional<std::string> ClipboardSelection::converted(Atom target, Atom& type) const {
    const Atom utf8 = connection_.atoms().utf8String;
    if (target == utf8 || target == text_) {
        type = utf8;
        return host::bytesToUtf8(*held_);
    }
    if (target == XA_STRING) {
        type = XA_STRING;
        return utf8ToLatin1(host::bytesToUtf8(*held_));
    }
    return std::nullopt;
}

bool ClipboardSelection::answer(const XSelectionRequestEvent& request) {
    if (request.selection != clipboard_) return false;
    // Old clients name no property: the target is the property then.
    Atom property = request.property != None ? request.property : request.target;
    bool given = false;
    if (held_ && request.owner == window_) {
        if (request.target == targets_) {
            Atom offered[] = {targets_, connection_.atoms().utf8String, XA_STRING, text_};
            XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<unsigned char*>(offered), 4);
            given = true;
        } else {
            Atom type = None;
            if (auto data = converted(request.target, type)) {
                XChangeProperty(display_, request.requestor, property, type, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(data->data()),
                                static_cast<int>(data->size()));
                given = true;
            }
        }
    }
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.property = given ? property : None;
    reply.xselection.time = request.time;
    XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
    XFlush(display_);
    return true;
}

void ClipboardSelection::cleared(const XSelectionClearEvent& event) {
    if (event.selection == clipboard_ && event.window == window_) held_.reset();
}

std::string ClipboardSelection::text() {
    // Another program may have taken the clipboard since we last looked.
    if (held_ && XGetSelectionOwner(display_, clipboard_) != window_) held_.reset();
    if (held_) return *held_;
    if (XGetSelectionOwner(display_, clipboard_) == None) return "";
    // What comes back is read by the type it says it is, whatever was asked.
    for (Atom target : {connection_.atoms().utf8String, XA_STRING}) {
        Atom type = None;
        Answer answer = ask(target, type);
        if (answer.text && type == connection_.atoms().utf8String) return *answer.text;
        if (answer.text && type == XA_STRING) return latin1ToUtf8(*answer.text);
        // A holder that did not answer once is not waited on again.
        if (answer.quiet) break;
    }
    return "";
}

bool ClipboardSelection::mayHoldText() {
    Window owner = XGetSelectionOwner(display_, clipboard_);
    if (owner == window_) return held_.has_value();
    return owner != None;
}

// Waits for an event of this type on our window, answering meanwhile anyone who
// asks us; other events stay queued for the host.  False when the time is up.
bool ClipboardSelection::waitFor(int type, XEvent& event,
                                 std::chrono::steady_clock::time_point until) {
    for (;;) {
        XEvent request;
        while (XCheckTypedEvent(display_, SelectionRequest, &request)) answer(request.xselectionrequest);
        if (XCheckTypedWindowEvent(display_, window_, type, &event)) return true;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            until - std::chrono::steady_clock::now()).count();
        if (left <= 0) return false;
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        poll(&connection, 1, static_cast<int>(left));
        XEventsQueued(display_, QueuedAfterReading);
    }
}

// Takes our property's value and deletes it, which tells an incremental sender
// to go on.  At most `room` bytes of it are kept in `bytes`; gives its whole
// length, or nothing when it is missing or not 8-bit.
std::optional<std::size_t> ClipboardSelection::takeProperty(Atom& type, std::string& bytes,
                                                            std::size_t room) {
    bytes.clear();
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long longs = static_cast<long>((room + 3) / 4);
    bool read = XGetWindowProperty(display_, window_, property_, 0, longs, True, AnyPropertyType,
                                   &type, &format, &count, &after, &data) == Success;
    std::optional<std::size_t> length;
    if (read && type != None && format == 8) {
        if (data) bytes.assign(reinterpret_cast<char*>(data), std::min<std::size_t>(count, room));
        length = count + after;
    }
    if (data) XFree(data);
    // What is longer than the room goes unread, but goes all the same.
    if (read && after > 0) XDeleteProperty(display_, window_, property_);
    return length;
}

// Asks the holder for the text as `target` and waits for the answer, answering
// meanwhile anyone who asks us; other events stay queued for the host.  A large
// text may come in pieces (INCR): each piece is taken as it comes, up to our limit.
ClipboardSelection::Answer ClipboardSelection::ask(Atom target, Atom& type) {
    XDeleteProperty(display_, window_, property_);
    XConvertSelection(display_, clipboard_, target, property_, window_, CurrentTime);
    XFlush(display_);
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerWait);
    XEvent event;
    do {
        if (!waitFor(SelectionNotify, event, until)) return {std::nullopt, true};
    } while (event.xselection.selection != clipboard_ || event.xselection.target != target);
    if (event.xselection.property == None) return {};

    // What our property went through until now is old news.
    while (XCheckTypedWindowEvent(display_, window_, PropertyNotify, &event)) {
    }
    std::string text;
    if (!takeProperty(type, text, kClipboardMostRead) && type != incr_) return {};
    if (type == incr_) {
        // Each piece is a new value of the property; an empty one ends the text.
        type = None;
        std::string piece;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kPiecesWait);
        for (;;) {
            // A sender gone quiet, or one that never ends, leaves us with nothing.
            until = std::min(giveUp, std::chrono::steady_clock::now() +
                                         std::chrono::milliseconds(kAnswerWait));
            bool arrived = false;
            while (!arrived && waitFor(PropertyNotify, event, until))
                arrived = event.xproperty.atom == property_ && event.xproperty.state == PropertyNewValue;
            if (!arrived) return {std::nullopt, true};
            auto length = takeProperty(type, piece, kClipboardMostRead - text.size());
            if (!length) return {};
            if (*length == 0) break;
            text += piece;
        }
    }
    XFlush(display_);
    auto end = text.find('\0');
    if (end != std::string::npos) text.resize(end);
    return {text};
}

}  // namespace x11
