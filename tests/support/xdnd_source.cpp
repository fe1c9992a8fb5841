/*
 * Plays the dragging side of an XDND drag for tests, on a display connection of its own with a 1×1
 * window as the source. drop() puts the offered types on that window and takes XdndSelection, then
 * sends XdndEnter and XdndPosition. It then waits in waitFor() for XdndStatus and, if the drop is
 * accepted, for XdndFinished. While waiting it answers the target's requests for the uri-list,
 * because the target reads the data before it replies.
 */
#include "support/xdnd_source.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <vector>

namespace testing_support {

namespace {

// How long one waitFor() serves and listens before drop() reports NoAnswer.
constexpr int kAnswerWait = 5000;  // milliseconds
// Announced in the top byte of XdndEnter's first data word.
constexpr long kVersion = 5;

Atom intern(::Display* display, const char* name) { return XInternAtom(display, name, False); }

}  // namespace

XdndSource::XdndSource(const std::string& displayName)
    : display_(XOpenDisplay(displayName.c_str())) {
    if (!display_) return;
    // Never mapped: it only carries the type list and owns XdndSelection, so targets know whom to
    // ask.
    window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
}

XdndSource::~XdndSource() {
    if (!display_) return;
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

// Each XDND message names the source window in data.l[0]. The flush makes the target see the
// message before waitFor() starts polling.
void XdndSource::send(unsigned long target, const char* type, long l1, long l2, long l3, long l4) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = target;
    event.xclient.message_type = intern(display_, type);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(window_);
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    event.xclient.data.l[3] = l3;
    event.xclient.data.l[4] = l4;
    XSendEvent(display_, target, False, NoEventMask, &event);
    XFlush(display_);
}

bool XdndSource::waitFor(const char* type, long* data, const std::string& uriList) {
    const Atom wanted = intern(display_, type);
    const Atom selection = intern(display_, "XdndSelection");
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kAnswerWait);
    while (std::chrono::steady_clock::now() < until) {
        // Drains the whole queue before sleeping. Events that are neither the awaited message nor
        // a request for XdndSelection are dropped.
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == ClientMessage && event.xclient.message_type == wanted) {
                // Copies all five words, so data must point at five longs.
                for (int i = 0; i < 5; ++i) data[i] = event.xclient.data.l[i];
                return true;
            }
            if (event.type != SelectionRequest || event.xselectionrequest.selection != selection)
                continue;
            const XSelectionRequestEvent& request = event.xselectionrequest;
            XEvent reply{};
            reply.xselection.type = SelectionNotify;
            reply.xselection.requestor = request.requestor;
            reply.xselection.selection = request.selection;
            reply.xselection.target = request.target;
            reply.xselection.time = request.time;
            // A reply with property None refuses the request, so any target other than
            // text/uri-list is refused.
            reply.xselection.property = None;
            if (request.target == intern(display_, "text/uri-list")) {
                XChangeProperty(display_, request.requestor, request.property, request.target, 8,
                                PropModeReplace,
                                reinterpret_cast<const unsigned char*>(uriList.data()),
                                static_cast<int>(uriList.size()));
                reply.xselection.property = request.property;
            }
            XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
            XFlush(display_);
        }
        // Sleeps at most 20 ms for input, so the loop neither spins nor overshoots the deadline by
        // much.
        pollfd connection{ConnectionNumber(display_), POLLIN, 0};
        poll(&connection, 1, 20);
    }
    return false;
}

DropOutcome XdndSource::drop(unsigned long target, int x, int y, const std::string& uriList,
                             bool manyTypes) {
    const Atom uriType = intern(display_, "text/uri-list");
    std::vector<Atom> types{intern(display_, "text/plain"), intern(display_, "UTF8_STRING"),
                            intern(display_, "STRING"), uriType};
    if (!manyTypes) types = {uriType};
    XChangeProperty(display_, window_, intern(display_, "XdndTypeList"), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(types.data()),
                    static_cast<int>(types.size()));
    XSetSelectionOwner(display_, intern(display_, "XdndSelection"), window_, CurrentTime);

    long inMessage[3] = {static_cast<long>(types[0]), 0, 0};
    // Bit 0 of the first word tells the target to read XdndTypeList. Without manyTypes the word is
    // just 5 << 24 = 83886080.
    send(target, "XdndEnter", (kVersion << 24) | (manyTypes ? 1 : 0), inMessage[0], inMessage[1],
         inMessage[2]);
    // x goes in the high 16 bits and y in the low 16: x = 100, y = 50 gives 6553650.
    send(target, "XdndPosition", 0, (static_cast<long>(x) << 16) | y, CurrentTime,
         static_cast<long>(intern(display_, "XdndActionCopy")));
    long status[5] = {};
    if (!waitFor("XdndStatus", status, uriList)) return DropOutcome::NoAnswer;
    // Bit 0 of XdndStatus's second word is the accept flag. A refusal is answered with XdndLeave
    // so the target stops tracking the drag.
    if (!(status[1] & 1)) {
        send(target, "XdndLeave", 0, 0, 0, 0);
        return DropOutcome::Refused;
    }
    send(target, "XdndDrop", 0, CurrentTime, 0, 0);
    long finished[5] = {};
    if (!waitFor("XdndFinished", finished, uriList)) return DropOutcome::NoAnswer;
    // The same bit in XdndFinished says whether the target used the drop.
    return (finished[1] & 1) ? DropOutcome::Taken : DropOutcome::Failed;
}

}  // namespace testing_support
