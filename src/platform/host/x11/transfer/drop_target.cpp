/*
 * Receives files dragged onto our windows over XDND, accepting only sources that offer
 * text/uri-list. Messages arrive in order: enter records the source and whether it offers a list,
 * each position answers XdndStatus by asking the shell about the point, and drop requests the list
 * as a selection conversion. selectionNotified then reads that list and hands its files to the
 * shell. Every path ends in finish, which sends XdndFinished and forgets the source. All of these
 * share source_, target_, at_, accepting_, fetching_ and uriListOffered_.
 */
#include "platform/host/x11/transfer/drop_target.h"

#include <X11/Xatom.h>

#include <string>

#include "platform/host/x11/windows/device_pixels.h"
#include "platform/host/x11/transfer/uri_list.h"
#include "platform/shell/drop.h"

namespace x11 {

namespace {

// A source offering more types than this is not read further.
constexpr long kMostTypes = 64;

// With False the atom is created if the server does not know it yet, so this never gives None.
Atom intern(::Display* display, const char* name) { return XInternAtom(display, name, False); }

}  // namespace

DropTarget::DropTarget(const Connection& connection)
    : connection_(connection), display_(connection.display()),
      enter_(intern(display_, "XdndEnter")), position_(intern(display_, "XdndPosition")),
      status_(intern(display_, "XdndStatus")), leave_(intern(display_, "XdndLeave")),
      drop_(intern(display_, "XdndDrop")), finished_(intern(display_, "XdndFinished")),
      selection_(intern(display_, "XdndSelection")), typeList_(intern(display_, "XdndTypeList")),
      copy_(intern(display_, "XdndActionCopy")), uriList_(intern(display_, "text/uri-list")),
      property_(intern(display_, "TIVOR_DROPPED")) {}

bool DropTarget::message(const XClientMessageEvent& event) {
    // Returning false leaves non-XDND messages, and any not in 32-bit format, to the caller.
    if (event.format != 32) return false;
    if (event.message_type == enter_) {
        entered(event);
    } else if (event.message_type == position_) {
        moved(event);
    } else if (event.message_type == leave_) {
        // A leave during a fetch keeps source_, so the XdndFinished sent once the list arrives
        // still reaches the source.
        if (static_cast<Window>(event.data.l[0]) == source_ && !fetching_) source_ = 0;
    } else if (event.message_type == drop_) {
        dropped(event);
    } else {
        return false;
    }
    return true;
}

void DropTarget::entered(const XClientMessageEvent& event) {
    source_ = static_cast<Window>(event.data.l[0]);
    target_ = event.window;
    fetching_ = false;
    accepting_ = false;
    // Up to three types come in the message; more are listed on the source.
    bool listed = (event.data.l[1] & 1) != 0;
    uriListOffered_ = false;
    for (int i = 2; i <= 4; ++i)
        if (static_cast<Atom>(event.data.l[i]) == uriList_) uriListOffered_ = true;
    if (!uriListOffered_ && listed) uriListOffered_ = listedOnSource(uriList_);
}

// Reads at most kMostTypes atoms. It is false when the property is missing or not 32-bit atoms.
bool DropTarget::listedOnSource(Atom type) const {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display_, source_, typeList_, 0, kMostTypes, False, XA_ATOM, &actual,
                           &format, &count, &after, &data) == Success &&
        actual == XA_ATOM && format == 32 && data) {
        auto* types = reinterpret_cast<Atom*>(data);
        for (unsigned long i = 0; i < count; ++i)
            if (types[i] == type) found = true;
    }
    if (data) XFree(data);
    return found;
}

void DropTarget::moved(const XClientMessageEvent& event) {
    Window source = static_cast<Window>(event.data.l[0]);
    if (source != source_) return;
    target_ = event.window;
    // The position is packed as x in the high 16 bits and y in the low 16: 0x00640032 is x 100, y
    // 50 in device pixels.
    long where = event.data.l[2];
    // The pointer on the screen, in device pixels.
    int scale = connection_.scale();
    at_ = {static_cast<INT>(toLogical(static_cast<int>((where >> 16) & 0xFFFF), scale)),
           static_cast<INT>(toLogical(static_cast<int>(where & 0xFFFF), scale))};
    accepting_ = uriListOffered_ && shell::acceptsFilesAt(at_);
    // Ask for every move (no rectangle to stay quiet in): what lies under the
    // pointer can change anywhere.
    send(source_, status_, accepting_ ? 3 : 2, 0, 0, accepting_ ? static_cast<long>(copy_) : None);
}

void DropTarget::dropped(const XClientMessageEvent& event) {
    Window source = static_cast<Window>(event.data.l[0]);
    if (source != source_) return;
    // Refused at once when the last status refused.
    if (!accepting_) {
        finish(false);
        return;
    }
    fetching_ = true;
    // Clears any stale value first. The conversion uses the drop's timestamp from the third word.
    XDeleteProperty(display_, target_, property_);
    XConvertSelection(display_, selection_, uriList_, property_, target_,
                      static_cast<Time>(event.data.l[2]));
    XFlush(display_);
}

bool DropTarget::selectionNotified(const XSelectionEvent& event) {
    // Only the answer to the conversion dropped asked for is taken.
    if (event.selection != selection_ || !fetching_ || event.requestor != target_) return false;
    fetching_ = false;
    std::string list;
    if (event.property != None) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // A list that does not arrive whole within the limit, or is not 8-bit, counts as empty,
        // and the drop is refused.
        if (XGetWindowProperty(display_, target_, event.property, 0, kUriListMostBytes / 4 + 1, True,
                               AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
            data && format == 8 && after == 0)
            list.assign(reinterpret_cast<char*>(data), count);
        if (data) XFree(data);
    }
    auto files = filesInUriList(list);
    finish(!files.empty() && shell::dropFiles(at_, files));
    return true;
}

void DropTarget::finish(bool accepted) {
    send(source_, finished_, accepted ? 1 : 0, accepted ? static_cast<long>(copy_) : None, 0, 0);
    source_ = 0;
    accepting_ = false;
}

void DropTarget::send(Window to, Atom type, long a, long b, long c, long d) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = to;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    // XDND requires the first word to be our target window, so target_ must be set before sending.
    event.xclient.data.l[0] = static_cast<long>(target_);
    event.xclient.data.l[1] = a;
    event.xclient.data.l[2] = b;
    event.xclient.data.l[3] = c;
    event.xclient.data.l[4] = d;
    XSendEvent(display_, to, False, NoEventMask, &event);
    XFlush(display_);
}

}  // namespace x11
