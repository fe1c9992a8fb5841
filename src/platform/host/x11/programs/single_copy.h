// One Tivor per display: the first copy owns the selection TIVOR_S<screen>, and
// a copy that finds it owned by another client knows it is the second.
#pragma once

#include <X11/Xlib.h>

#include "platform/host/x11/connection.h"

namespace x11 {

class SingleCopy {
public:
    explicit SingleCopy(const Connection& connection);
    ~SingleCopy();
    SingleCopy(const SingleCopy&) = delete;
    SingleCopy& operator=(const SingleCopy&) = delete;

    // Whether another client held the selection when we started.
    bool anotherRuns() const { return anotherRuns_; }
    // Someone asks the selection's owner for its contents: there are none.
    bool refuse(const XSelectionRequestEvent& request);

private:
    const Connection& connection_;
    Atom selection_;
    Window owner_;
    bool anotherRuns_ = false;
};

}  // namespace x11
