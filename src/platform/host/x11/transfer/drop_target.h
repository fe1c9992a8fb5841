// Files dragged from other programs (a file manager) onto our windows, by the
// XDND protocol: while the drag hovers we say whether the platform window
// under the pointer takes files; on the drop we fetch the file list and hand
// it to the shell, which posts WM_DROPFILES.
#pragma once

#include <X11/Xlib.h>

#include "platform/host/x11/connection.h"
#include "platform/win16.h"

namespace x11 {

class DropTarget {
public:
    explicit DropTarget(const Connection& connection);

    // A drag source's message; false when it is not one.
    bool message(const XClientMessageEvent& event);
    // The answer to our request for the dropped list; false when not ours.
    bool selectionNotified(const XSelectionEvent& event);

private:
    void entered(const XClientMessageEvent& event);
    void moved(const XClientMessageEvent& event);
    void dropped(const XClientMessageEvent& event);
    bool listedOnSource(Atom type) const;
    void send(Window to, Atom type, long a, long b, long c, long d);
    void finish(bool accepted);

    const Connection& connection_;
    ::Display* display_;
    Atom enter_, position_, status_, leave_, drop_, finished_, selection_, typeList_, copy_,
        uriList_, property_;
    Window source_ = 0;  // the drag under way, if any
    Window target_ = 0;  // our window it is over
    bool uriListOffered_ = false;
    bool accepting_ = false;
    POINT at_{};
    bool fetching_ = false;
};

}  // namespace x11
