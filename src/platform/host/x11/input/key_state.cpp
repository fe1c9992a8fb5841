#include "platform/host/x11/input/key_state.h"

#include <X11/extensions/XInput2.h>

#include <algorithm>
#include <array>

#include "platform/host/x11/windows/device_pixels.h"
#include "platform/user/input/input.h"

namespace x11 {

namespace {

constexpr unsigned kButtonsProgramsKnow = 3;  // left, middle, right

}  // namespace

KeyState::KeyState(const Connection& connection, const Keymap& keymap)
    : connection_(connection), keymap_(keymap) {
    if (!followsEvents()) return;
    // Told of every change first, then asked how things stand: nothing that
    // happens in between is missed.
    select(true);
    readButtonMap();
    readKeys();
    readPointer(true);
    pointerMayHaveMoved_ = false;
    applyKeys();
}

// Raw events reach the root window whoever holds the keyboard or pointer.
// Moves come by the hundred a second while the pointer moves: the first one
// says the pointer is to be asked for again, and the rest are not wanted
// until it has been.
void KeyState::select(bool motion) {
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawKeyRelease);
    XISetMask(bits, XI_RawButtonPress);
    XISetMask(bits, XI_RawButtonRelease);
    if (motion) XISetMask(bits, XI_RawMotion);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(connection_.display(), connection_.root(), &mask, 1);
    watchingMotion_ = motion;
}

bool KeyState::take(XEvent& event) {
    if (event.type != GenericEvent || event.xcookie.extension != connection_.inputOpcode())
        return false;
    if (!XGetEventData(connection_.display(), &event.xcookie)) return true;
    const auto* raw = static_cast<const XIRawEvent*>(event.xcookie.data);
    auto detail = static_cast<unsigned>(raw->detail);
    switch (event.xcookie.evtype) {
        case XI_RawKeyPress:
        case XI_RawKeyRelease: {
            bool pressed = event.xcookie.evtype == XI_RawKeyPress;
            if (detail < codesDown_.size()) codesDown_[detail] = pressed;
            if (INT key = keymap_.virtualKey(detail); pressed && key) user::input::notePressed(key);
            keysChanged_ = true;
            break;
        }
        case XI_RawButtonPress:
        case XI_RawButtonRelease: {
            bool pressed = event.xcookie.evtype == XI_RawButtonPress;
            unsigned button = logicalButton(detail);
            if (button < buttonsDown_.size()) buttonsDown_[button] = pressed;
            if (INT key = virtualKeyForButton(button); pressed && key) user::input::notePressed(key);
            keysChanged_ = true;
            break;
        }
        case XI_RawMotion:
            if (watchingMotion_) select(false);
            break;
        default:
            break;
    }
    pointerMayHaveMoved_ = true;
    XFreeEventData(connection_.display(), &event.xcookie);
    return true;
}

void KeyState::mappingChanged(const XMappingEvent& event) {
    if (event.request == MappingPointer) {
        if (followsEvents()) readButtonMap();
        return;
    }
    keysChanged_ = true;
}

void KeyState::update() {
    if (!followsEvents()) {
        readKeys();
        readPointer(true);
        keysChanged_ = true;
    }
    if (!keysChanged_) return;
    keysChanged_ = false;
    applyKeys();
}

void KeyState::catchUpCursor() {
    if (!followsEvents() || !pointerMayHaveMoved_) return;
    // Moves are wanted again before the pointer is asked: one made after the
    // answer still says it is to be asked again.
    if (!watchingMotion_) select(true);
    pointerMayHaveMoved_ = false;
    readPointer(false);
}

void KeyState::readKeys() {
    char keys[32] = {};
    XQueryKeymap(connection_.display(), keys);
    for (unsigned code = 0; code < codesDown_.size(); ++code)
        codesDown_[code] = (keys[code / 8] & (1 << (code % 8))) != 0;
}

void KeyState::readPointer(bool withButtons) {
    Window rootReturn = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned mask = 0;
    if (!XQueryPointer(connection_.display(), connection_.root(), &rootReturn, &child, &rootX,
                       &rootY, &x, &y, &mask))
        return;  // the pointer is on another screen
    if (withButtons) {
        buttonsDown_[1] = (mask & Button1Mask) != 0;
        buttonsDown_[2] = (mask & Button2Mask) != 0;
        buttonsDown_[3] = (mask & Button3Mask) != 0;
    }
    int scale = connection_.scale();
    user::input::setAsyncCursor({static_cast<INT>(toLogical(rootX, scale)),
                                 static_cast<INT>(toLogical(rootY, scale))});
}

// Raw events name the button the device pressed; programs see it through the
// pointer's mapping (a left-handed mouse swaps left and right).
void KeyState::readButtonMap() {
    std::array<unsigned char, 256> map{};
    int count = XGetPointerMapping(connection_.display(), map.data(), static_cast<int>(map.size()));
    buttonMap_.assign(map.begin(), map.begin() + std::max(count, 0));
}

unsigned KeyState::logicalButton(unsigned physical) const {
    if (physical == 0 || physical > buttonMap_.size()) return physical;
    return buttonMap_[physical - 1];
}

void KeyState::applyKeys() {
    std::array<bool, 256> down{};
    for (unsigned code = 0; code < codesDown_.size(); ++code)
        if (codesDown_[code]) down[static_cast<size_t>(keymap_.virtualKey(code) & 0xFF)] = true;
    for (INT key : keymap_.keysPresent()) user::input::setAsyncState(key, down[static_cast<size_t>(key & 0xFF)]);
    for (unsigned button = 1; button <= kButtonsProgramsKnow; ++button)
        user::input::setAsyncState(virtualKeyForButton(button), buttonsDown_[button]);
}

}  // namespace x11
