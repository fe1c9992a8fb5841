// The monitors the screen is made of, and which one a pop-up belongs on: a
// menu, a dialog or a message box shows on one monitor, never across two.
#pragma once

#include "platform/win16.h"

namespace user {

// The monitor that shows `point`, else the one nearest to it.
RECT monitorAt(POINT point);

// Where a pop-up owned by `owner` belongs: the monitor of an open owner;
// otherwise (none, or a minimized one) the monitor under the cursor.
RECT monitorFor(HWND owner);

// `rect` moved onto `monitor` as far as it fits; its top-left corner stays on
// the monitor when it is the bigger.
RECT keptOn(const RECT& rect, const RECT& monitor);

}  // namespace user
