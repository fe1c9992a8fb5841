#include "platform/host/x11/input/hot_key_grabs.h"

#include <X11/keysym.h>

#include <algorithm>

#include "platform/user/input/hot_keys.h"

namespace x11 {

namespace {

// The core protocol's number for GrabKey (X_GrabKey in Xproto.h, whose types
// cannot stand beside the platform's own BOOL).
constexpr unsigned char kGrabKeyRequest = 33;

// Whether a grab of ours was refused because another client holds it.  Xlib
// reports errors through one handler for the whole process: ours stands in
// for the session's while the grabs are made and the server has answered.
bool grabRefused = false;

int noteRefusal(::Display*, XErrorEvent* error) {
    if (error->request_code == kGrabKeyRequest && error->error_code == BadAccess) grabRefused = true;
    return 0;
}

}  // namespace

HotKeyGrabs::HotKeyGrabs(const Connection& connection, const Keymap& keymap)
    : connection_(connection), keymap_(keymap) {
    readModifierBits();
}

// Which of Mod1 to Mod5 each key is on, from the server's modifier map: Alt
// is usually Mod1 and Num Lock Mod2, but nothing says so.
void HotKeyGrabs::readModifierBits() {
    ::Display* display = connection_.display();
    bits_ = {};
    XModifierKeymap* map = XGetModifierMapping(display);
    if (!map) return;
    const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
    const KeyCode numLock = XKeysymToKeycode(display, XK_Num_Lock);
    const KeyCode scrollLock = XKeysymToKeycode(display, XK_Scroll_Lock);
    for (int modifier = Mod1MapIndex; modifier <= Mod5MapIndex; ++modifier) {
        for (int i = 0; i < map->max_keypermod; ++i) {
            KeyCode code = map->modifiermap[modifier * map->max_keypermod + i];
            if (code == 0) continue;
            unsigned bit = 1u << modifier;
            if (code == alt) bits_.alt = bit;
            if (code == numLock) bits_.numLock = bit;
            if (code == scrollLock) bits_.scrollLock = bit;
        }
    }
    XFreeModifiermap(map);
}

unsigned HotKeyGrabs::maskFor(unsigned modifiers) const {
    unsigned mask = 0;
    if (modifiers & MOD_SHIFT) mask |= ShiftMask;
    if (modifiers & MOD_CONTROL) mask |= ControlMask;
    if (modifiers & MOD_ALT) mask |= bits_.alt;
    return mask;
}

std::vector<unsigned> HotKeyGrabs::lockStates() const {
    std::vector<unsigned> states{0};
    for (unsigned lock : {static_cast<unsigned>(LockMask), bits_.numLock, bits_.scrollLock}) {
        if (lock == 0) continue;
        size_t count = states.size();
        for (size_t i = 0; i < count; ++i) states.push_back(states[i] | lock);
    }
    return states;
}

std::vector<KeyCode> HotKeyGrabs::keysGiving(int virtualKey) const {
    std::vector<KeyCode> codes;
    for (unsigned code = 8; code < 256; ++code)
        if (keymap_.virtualKey(code) == virtualKey) codes.push_back(static_cast<KeyCode>(code));
    return codes;
}

bool HotKeyGrabs::grabKeys(const Combination& combination) {
    ::Display* display = connection_.display();
    std::vector<KeyCode> codes = keysGiving(combination.virtualKey);
    if (codes.empty()) return false;
    unsigned mask = maskFor(combination.modifiers);
    XSync(display, False);
    grabRefused = false;
    XErrorHandler before = XSetErrorHandler(noteRefusal);
    for (KeyCode code : codes)
        for (unsigned locks : lockStates())
            XGrabKey(display, code, mask | locks, connection_.root(), False, GrabModeAsync,
                     GrabModeAsync);
    XSync(display, False);
    XSetErrorHandler(before);
    if (!grabRefused) return true;
    // Some of the grabs may be ours all the same: they go, so that the other
    // client's combination stays whole.  Ungrabbing one held by another
    // client does nothing.
    ungrabKeys(combination);
    return false;
}

void HotKeyGrabs::ungrabKeys(const Combination& combination) {
    ::Display* display = connection_.display();
    unsigned mask = maskFor(combination.modifiers);
    for (KeyCode code : keysGiving(combination.virtualKey))
        for (unsigned locks : lockStates()) XUngrabKey(display, code, mask | locks, connection_.root());
}

bool HotKeyGrabs::grab(int virtualKey, unsigned modifiers) {
    Combination combination{virtualKey, modifiers};
    if (!grabKeys(combination)) return false;
    held_.push_back(combination);
    return true;
}

void HotKeyGrabs::release(int virtualKey, unsigned modifiers) {
    auto found = std::find_if(held_.begin(), held_.end(), [&](const Combination& held) {
        return held.virtualKey == virtualKey && held.modifiers == modifiers;
    });
    if (found == held_.end()) return;
    if (found->grabbed) ungrabKeys(*found);
    held_.erase(found);
    XFlush(connection_.display());
}

void HotKeyGrabs::mappingChanged() {
    if (held_.empty()) {
        readModifierBits();
        return;
    }
    // The grabs were made on the old key codes and modifier bits: they all go,
    // and come back on the new ones.  One another client took meanwhile is
    // said, and tried again at the next change.
    XUngrabKey(connection_.display(), AnyKey, AnyModifier, connection_.root());
    readModifierBits();
    for (Combination& combination : held_) {
        bool was = combination.grabbed;
        combination.grabbed = grabKeys(combination);
        if (was && !combination.grabbed) user::input::hotKeyLost(combination.virtualKey, combination.modifiers);
    }
}

bool HotKeyGrabs::take(const XKeyEvent& event) {
    if (event.window != connection_.root() || held_.empty() || event.type != KeyPress) return false;
    unsigned modifiers = 0;
    if (event.state & ShiftMask) modifiers |= MOD_SHIFT;
    if (event.state & ControlMask) modifiers |= MOD_CONTROL;
    if (event.state & bits_.alt) modifiers |= MOD_ALT;
    return user::input::takeHotKey(keymap_.virtualKey(event.keycode), modifiers);
}

}  // namespace x11
