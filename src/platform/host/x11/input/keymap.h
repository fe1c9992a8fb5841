// X keys as the platform's virtual keys.  Both Shift, Control and Alt keys are
// one virtual key each, as Windows 3.1 knew them; punctuation has none and
// reaches programs as the characters it types.
#pragma once

#include <X11/Xlib.h>

#include <array>
#include <vector>

#include "platform/win16.h"

namespace x11 {

// The virtual key of a key symbol, or 0 when it has none.
INT virtualKeyFor(KeySym symbol);
// The virtual key of a mouse button (1 left, 2 middle, 3 right), or 0.
INT virtualKeyForButton(unsigned button);

// Which virtual key each key code of the keyboard gives, read from the
// server's keyboard map (again after it changes).
class Keymap {
public:
    explicit Keymap(::Display* display);
    void reload();

    INT virtualKey(unsigned keycode) const { return keycode < byCode_.size() ? byCode_[keycode] : 0; }
    // Every virtual key some key of this keyboard gives.
    const std::vector<INT>& keysPresent() const { return present_; }

private:
    ::Display* display_;
    std::array<INT, 256> byCode_{};
    std::vector<INT> present_;
};

}  // namespace x11
