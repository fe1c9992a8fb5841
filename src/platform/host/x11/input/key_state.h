// The keyboard and mouse as the whole display has them, for GetAsyncKeyState
// and GetCursorPos while other programs have the focus.  XInput 2 tells of
// every key and button going down or up anywhere, even while another program
// holds the keyboard or the pointer: the state is asked for once at the start
// and then kept from what it tells, and the pointer is asked where it is only
// when it may have moved and someone wants to know.  A wake-up when nothing
// happened asks the server nothing.  A program placing the pointer
// (XWarpPointer) moves no device and goes untold: the next key, button or move
// of the mouse has it asked for.  Without XInput 2 all of it is asked for at
// each wake-up.
#pragma once

#include <X11/Xlib.h>

#include <bitset>
#include <vector>

#include "platform/host/x11/connection.h"
#include "platform/host/x11/input/keymap.h"

namespace x11 {

class KeyState {
public:
    KeyState(const Connection& connection, const Keymap& keymap);

    // A raw event from XInput 2; false for any other event.
    bool take(XEvent& event);
    // The keyboard's or the pointer's mapping changed; a new keymap is already read.
    void mappingChanged(const XMappingEvent& event);
    // After the events of a wake-up: the platform's key state as they left it.
    void update();
    // The platform is about to read the cursor: it is told where the pointer is
    // when the pointer may have moved since it was last asked.
    void catchUpCursor();
    // Something other than the devices may have moved the pointer (a request
    // from a binding came, which no event told of): it is asked again.
    void pointerMayHaveMoved() { pointerMayHaveMoved_ = true; }

private:
    bool followsEvents() const { return connection_.inputOpcode() >= 0; }
    void select(bool motion);
    void readKeys();
    void readPointer(bool withButtons);
    void readButtonMap();
    unsigned logicalButton(unsigned physical) const;
    void applyKeys();

    const Connection& connection_;
    const Keymap& keymap_;
    std::bitset<256> codesDown_;
    std::bitset<256> buttonsDown_;  // by the number programs see, after the pointer's mapping
    std::vector<unsigned char> buttonMap_;  // each physical button's number as programs see it
    bool keysChanged_ = false;
    bool pointerMayHaveMoved_ = true;
    bool watchingMotion_ = false;
};

}  // namespace x11
