// Icon titles.  In Windows 3.1 the caption under an icon was a top-level window
// of its own, owned by the minimized window; programs that walk the top-level
// windows and act on each one's owner rely on finding it.  Ours is a window of
// the system's (no task, the class "#32772"), listed by EnumWindows just before
// its icon; it is drawn as part of the icon and never stacked or shown itself.
#pragma once

#include "platform/win16.h"

namespace user {

// Gives a minimized top-level window its icon title, once.
void giveIconTitle(HWND icon);
// Takes it away again when the window opens.
void takeIconTitle(HWND icon);

}  // namespace user
