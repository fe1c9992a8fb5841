/*
 * Makes sure only one copy runs per screen by owning a selection named after the screen number.
 * The constructor creates an unmapped input-only window, checks whether the selection has an owner
 * and takes it if not, and records what it found for anotherRuns. refuse turns away any request
 * for that selection's contents. Destroying the window gives up ownership, as X does when an owner
 * window goes.
 */
#include "platform/host/x11/programs/single_copy.h"

#include <string>

namespace x11 {

SingleCopy::SingleCopy(const Connection& connection)
    : connection_(connection),
      selection_(XInternAtom(connection.display(),
                             ("TIVOR_S" + std::to_string(connection.screen())).c_str(), False)),
      owner_(XCreateWindow(connection.display(), connection.root(), -1, -1, 1, 1, 0, 0,
                           InputOnly, nullptr, 0, nullptr)) {
    // Looking and taking are one step, so that of two copies starting at once
    // only one takes the selection.
    ::Display* display = connection.display();
    XGrabServer(display);
    anotherRuns_ = XGetSelectionOwner(display, selection_) != None;
    if (!anotherRuns_) XSetSelectionOwner(display, selection_, owner_, CurrentTime);
    XUngrabServer(display);
    // The sync makes the release of the grab and the ownership reach the server before the
    // constructor returns.
    XSync(display, False);
}

SingleCopy::~SingleCopy() { XDestroyWindow(connection_.display(), owner_); }

bool SingleCopy::refuse(const XSelectionRequestEvent& request) {
    if (request.selection != selection_) return false;
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    // A property of None is how the selection protocol tells the requestor there is nothing to
    // give.
    reply.xselection.property = None;
    reply.xselection.time = request.time;
    XSendEvent(connection_.display(), request.requestor, False, NoEventMask, &reply);
    return true;
}

}  // namespace x11
