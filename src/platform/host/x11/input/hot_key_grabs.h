// Hot keys on X: each combination is grabbed on the root window (a passive
// grab), so that its press comes to us, wherever the focus is, and never to
// the program that has it.  A grab matches the modifiers exactly, and Caps,
// Num and Scroll Lock are modifiers too, so each combination is grabbed once
// for every state of the three.
#pragma once

#include <X11/Xlib.h>

#include <vector>

#include "platform/host/x11/connection.h"
#include "platform/host/x11/input/keymap.h"

namespace x11 {

class HotKeyGrabs {
public:
    HotKeyGrabs(const Connection& connection, const Keymap& keymap);

    // Takes the combination of the virtual key and the MOD_ keys; false when
    // another client holds it, or no key of the keyboard gives that virtual key.
    bool grab(int virtualKey, unsigned modifiers);
    void release(int virtualKey, unsigned modifiers);
    // The keyboard's map has changed (the keymap is already read again): each
    // combination moves to the keys that give its virtual key now.
    void mappingChanged();
    // A key event that one of our grabs brought: true when its press was the
    // platform's hot key.  False for any other event, and for a press the
    // platform gives to an open menu or a window being moved (which then
    // takes it as an ordinary key), and for releases.
    bool take(const XKeyEvent& event);

private:
    struct Combination {
        int virtualKey;
        unsigned modifiers;
        bool grabbed = true;  // false when another client took it at a keyboard change
    };
    // What the MOD_ keys are as X modifier bits, and the lock keys' bits.
    struct ModifierBits {
        unsigned alt = Mod1Mask;
        unsigned numLock = 0;
        unsigned scrollLock = 0;
    };

    void readModifierBits();
    unsigned maskFor(unsigned modifiers) const;
    std::vector<unsigned> lockStates() const;
    std::vector<KeyCode> keysGiving(int virtualKey) const;
    bool grabKeys(const Combination& combination);
    void ungrabKeys(const Combination& combination);

    const Connection& connection_;
    const Keymap& keymap_;
    ModifierBits bits_;
    std::vector<Combination> held_;
};

}  // namespace x11
