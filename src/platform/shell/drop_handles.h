// The drop handles a WM_DROPFILES message carries: which files were dropped and
// where, kept until the receiver releases them with DragFinish.
#pragma once

#include <string>
#include <vector>

#include "platform/win16.h"

namespace shell {

struct Drop {
    std::vector<std::string> files;
    POINT point{};          // in the receiving window's client coordinates
    bool inClient = false;  // whether the point is in its client area
};

// A new handle for the drop, or 0 when too many drops are still unreleased.
HDROP newDrop(Drop drop);
// The drop, or null for a released or unknown handle.
const Drop* findDrop(HDROP handle);
void releaseDrop(HDROP handle);

}  // namespace shell
