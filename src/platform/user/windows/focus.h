// The keyboard focus: one window at a time, inside the active window.
#pragma once

#include "platform/win16.h"

namespace user {

// The window with the focus, or 0.
HWND focusWindow();

// The window or one of its descendants is going away, hidden or disabled: the
// focus leaves it (the window is told while it still exists).
void takeFocusFrom(HWND window);

// Another top-level window becomes active: a focus inside a different one ends.
void focusFollowsActivation(HWND active);

bool isSelfOrDescendant(HWND ancestor, HWND window);

}  // namespace user
