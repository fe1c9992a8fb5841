// The keyboard and mouse as the whole display has them, for GetAsyncKeyState
// and GetCursorPos while other programs have the focus: asked of the server at
// each wake-up, and, where the server has XInput 2, told of every press
// anywhere, so that a key pressed and released between two wake-ups still
// counts as pressed since the last query.
#pragma once

#include <X11/Xlib.h>

#include "platform/host/x11/connection.h"
#include "platform/host/x11/keymap.h"

namespace x11 {

class KeyState {
public:
    KeyState(const Connection& connection, const Keymap& keymap);

    // A raw press from XInput 2; false for any other event.
    bool take(XEvent& event);
    // Brings the platform's key state and cursor up to date with the server's.
    void poll();

private:
    const Connection& connection_;
    const Keymap& keymap_;
};

}  // namespace x11
