/*
 * Keeps the platform's asynchronous key, button and cursor state in step with the whole display.
 * When the server has XInput 2, the constructor asks for raw key and button presses on the root
 * window, and take() notes each press as it comes. poll() reads the full key and pointer state
 * from the server and sets the platform's state from it.
 */
#include "platform/host/x11/key_state.h"

#include <X11/extensions/XInput2.h>

#include <array>

#include "platform/user/input/input.h"

namespace x11 {

namespace {

void selectRawPresses(const Connection& connection) {
    // A negative opcode means there is no XInput 2, so nothing is selected and only poll() feeds
    // the state.
    if (connection.inputOpcode() < 0) return;
    unsigned char bits[XIMaskLen(XI_LASTEVENT)] = {};
    XISetMask(bits, XI_RawKeyPress);
    XISetMask(bits, XI_RawButtonPress);
    XIEventMask mask{XIAllMasterDevices, static_cast<int>(sizeof bits), bits};
    XISelectEvents(connection.display(), connection.root(), &mask, 1);
}

}  // namespace

KeyState::KeyState(const Connection& connection, const Keymap& keymap)
    : connection_(connection), keymap_(keymap) {
    selectRawPresses(connection);
}

bool KeyState::take(XEvent& event) {
    if (event.type != GenericEvent || event.xcookie.extension != connection_.inputOpcode())
        return false;
    // If the cookie's data cannot be fetched, the event still counts as taken, with nothing noted.
    if (!XGetEventData(connection_.display(), &event.xcookie)) return true;
    const auto* raw = static_cast<const XIRawEvent*>(event.xcookie.data);
    INT key = 0;
    if (event.xcookie.evtype == XI_RawKeyPress)
        key = keymap_.virtualKey(static_cast<unsigned>(raw->detail));
    else if (event.xcookie.evtype == XI_RawButtonPress)
        key = virtualKeyForButton(static_cast<unsigned>(raw->detail));
    // Only presses are noted, since releases were never selected; a key or button with no virtual
    // key gives 0 and is skipped.
    if (key) user::input::notePressed(key);
    XFreeEventData(connection_.display(), &event.xcookie);
    return true;
}

void KeyState::poll() {
    ::Display* display = connection_.display();
    char keys[32] = {};
    XQueryKeymap(display, keys);
    std::array<bool, 256> down{};
    // Each code is bit code % 8 of byte code / 8, so code 38 is bit 6 of byte 4.
    for (unsigned code = 0; code < 256; ++code)
        if (keys[code / 8] & (1 << (code % 8))) down[static_cast<size_t>(keymap_.virtualKey(code))] = true;
    // Only keys this keyboard has are set. Each one is down if any code giving it is down, so
    // either Shift counts for VK_SHIFT.
    for (INT key : keymap_.keysPresent()) user::input::setAsyncState(key, down[static_cast<size_t>(key)]);

    Window rootReturn = 0, child = 0;
    int rootX = 0, rootY = 0, x = 0, y = 0;
    unsigned mask = 0;
    if (!XQueryPointer(display, connection_.root(), &rootReturn, &child, &rootX, &rootY, &x, &y,
                       &mask))
        return;  // the pointer is on another screen
    user::input::setAsyncState(VK_LBUTTON, (mask & Button1Mask) != 0);
    user::input::setAsyncState(VK_MBUTTON, (mask & Button2Mask) != 0);
    user::input::setAsyncState(VK_RBUTTON, (mask & Button3Mask) != 0);
    user::input::setAsyncCursor({static_cast<INT>(rootX), static_cast<INT>(rootY)});
}

}  // namespace x11
