#include "platform/host/x11/input/input_events.h"

#include <X11/Xutil.h>

#include <string>

#include "platform/host/x11/windows/device_pixels.h"
#include "platform/user/input/input.h"

namespace x11 {

namespace {

// Text that types characters, rather than a control code (Return, Tab, ...).
bool printable(const std::string& text) {
    for (char byte : text)
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) return false;
    return !text.empty();
}

}  // namespace

void InputEvents::key(XKeyEvent& event, bool pressed) {
    flush();
    lastTime_ = event.time;
    KeySym symbol = 0;
    std::string typed;
    if (pressed) {
        typed = method_.typed(event, symbol);
    } else {
        char ignored[8];
        XLookupString(&event, ignored, sizeof ignored, &symbol, nullptr);
    }
    INT virtualKey = keymap_.virtualKey(event.keycode);
    // With Num Lock on, the keypad types digits rather than moving.
    if (IsKeypadKey(symbol) && !x11::virtualKeyFor(symbol)) virtualKey = 0;
    if (!pressed) {
        if (virtualKey) user::input::release(virtualKey);
        return;
    }
    // Control or Alt and a key is a shortcut, never the character the key
    // types (AltGr, which types characters, is another modifier).
    if ((event.state & (ControlMask | Mod1Mask)) || !printable(typed)) typed.clear();
    if (!virtualKey) {
        // A key Windows had no name for (punctuation, another alphabet, a
        // character typed through a remapped key): its text is all it gives.
        for (char byte : typed) user::input::typeCharacter(byte);
        return;
    }
    char translated = user::input::characterForKey(virtualKey, user::input::isDown(VK_SHIFT),
                                                   user::input::isDown(VK_CONTROL));
    if (typed.empty() || typed == std::string(1, translated))
        user::input::press(virtualKey);
    else
        // Caps Lock, a second alphabet on the letter keys, AltGr: the layout
        // types something else than the key would on its own.
        user::input::pressTyping(virtualKey, typed);
}

void InputEvents::button(const XButtonEvent& event, bool pressed) {
    flush();
    lastTime_ = event.time;
    // The wheel comes as buttons 4 (away from the person) and 5, each notch a
    // press and a release.
    if (event.button == Button4 || event.button == Button5) {
        moveTo(event.x_root, event.y_root);
        if (pressed) user::input::turnWheel(event.button == Button4 ? 1 : -1);
        return;
    }
    INT virtualKey = virtualKeyForButton(event.button);
    if (!virtualKey) return;  // extra buttons mean nothing to the platform
    moveTo(event.x_root, event.y_root);
    if (pressed)
        user::input::press(virtualKey);
    else
        user::input::release(virtualKey);
}

void InputEvents::motion(const XMotionEvent& event) {
    lastTime_ = event.time;
    motionPending_ = true;
    motionX_ = event.x_root;
    motionY_ = event.y_root;
}

void InputEvents::flush() {
    if (!motionPending_) return;
    motionPending_ = false;
    moveTo(motionX_, motionY_);
}

// The cursor also follows the pointer silently between events (KeyState):
// a move is handed on unless both the cursor and the last move handed on are
// already there, so that a window being dragged still sees where it went.
void InputEvents::moveTo(int deviceX, int deviceY) {
    int x = toLogical(deviceX, scale_), y = toLogical(deviceY, scale_);
    POINT cursor = user::input::cursor();
    if (routed_ && x == routedX_ && y == routedY_ && x == cursor.x && y == cursor.y) return;
    routed_ = true;
    routedX_ = x;
    routedY_ = y;
    user::input::moveCursor({static_cast<INT>(x), static_cast<INT>(y)});
}

}  // namespace x11
