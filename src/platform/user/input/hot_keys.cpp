/*
 * Keeps this program's hot key registrations and turns a matching key press into a posted
 * WM_HOTKEY. RegisterHotKey checks the key and modifiers, drops any earlier registration of the
 * same window and id, asks the host to grab the combination and records it. UnregisterHotKey and
 * forgetHotKeysOf release grabs through the host and remove entries. takeHotKey is asked about
 * each non-mouse key press. Combinations the host refuses are reported once each on stderr until
 * forgetAllHotKeys clears both lists.
 */
#include "platform/user/input/hot_keys.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>
#include <vector>

#include "platform/machine/host.h"
#include "platform/user/input/input.h"
#include "platform/user/input/input_capture.h"
#include "platform/user/messages/messages.h"
#include "platform/user/windows/windows.h"

namespace user::input {

namespace {

// Any other MOD_ bit makes RegisterHotKey refuse the request.
constexpr UINT kKnownModifiers = MOD_ALT | MOD_CONTROL | MOD_SHIFT;

// One registration: window and id identify it for UnregisterHotKey, key and modifiers match it
// against a press.
struct HotKey {
    HWND window;
    INT id;
    UINT modifiers;
    INT key;
};

// Kept in registration order. No two entries share a key and modifiers, because RegisterHotKey
// refuses a combination another entry already holds.
std::vector<HotKey> hotKeys;

// Combinations the user has been told about, so that a settings reload that
// asks again does not say it again.
std::set<std::pair<INT, UINT>> reportedTaken;

bool isMouseButton(INT key) { return key == VK_LBUTTON || key == VK_RBUTTON || key == VK_MBUTTON; }

// The key alone: the Shift, Ctrl and Alt keys are modifiers, not hot keys.
bool canBeHotKey(INT key) {
    // Only codes 1 to 255 qualify; VK_MENU is the Alt key.
    return key > 0 && key < 256 && !isMouseButton(key) && key != VK_SHIFT && key != VK_CONTROL &&
           key != VK_MENU;
}

std::string keyName(INT key) {
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
    if (key >= VK_F1 && key < VK_F1 + 24) {
        std::string name = "F";
        name += std::to_string(key - VK_F1 + 1);
        return name;
    }
    switch (key) {
        case VK_SPACE: return "Space";
        case VK_RETURN: return "Enter";
        case VK_ESCAPE: return "Esc";
        case VK_TAB: return "Tab";
        case VK_BACK: return "Backspace";
        case VK_INSERT: return "Insert";
        case VK_DELETE: return "Delete";
        case VK_HOME: return "Home";
        case VK_END: return "End";
        case VK_PRIOR: return "Page Up";
        case VK_NEXT: return "Page Down";
        case VK_LEFT: return "Left";
        case VK_RIGHT: return "Right";
        case VK_UP: return "Up";
        case VK_DOWN: return "Down";
        default: break;
    }
    char code[16];
    // Any key not named above shows its low byte in hex, so a key of 0xBA reads "key 0xBA".
    std::snprintf(code, sizeof code, "key 0x%02X", static_cast<unsigned>(key) & 0xFF);
    return code;
}

void reportTaken(INT key, UINT modifiers) {
    // insert returns false for a pair already in the set, so each combination is printed at most
    // once until forgetAllHotKeys clears the set.
    if (!reportedTaken.insert({key, modifiers}).second) return;
    std::fprintf(stderr, "%s: cannot take the hot key %s: another program holds it\n",
                 program_invocation_short_name, hotKeyName(key, modifiers).c_str());
}

}  // namespace

void hotKeyLost(INT virtualKey, UINT modifiers) { reportTaken(virtualKey, modifiers); }

namespace {

host::JournalEntry hotKeyEntry(const char* op, const HotKey& hotKey) {
    return host::JournalEntry("hotkey")
        .text("op", op)
        .number("hwnd", hotKey.window)
        .number("id", hotKey.id)
        .number("key", hotKey.key)
        .number("modifiers", hotKey.modifiers);
}

void giveBack(const HotKey& hotKey) {
    // Without a host nothing was grabbed, so there is nothing to release or journal.
    if (!host::installed()) return;
    host::current().releaseHotKey(hotKey.key, hotKey.modifiers);
    host::current().journal(hotKeyEntry("give", hotKey));
}

}  // namespace

UINT modifiersDown() {
    UINT modifiers = 0;
    if (isDown(VK_SHIFT)) modifiers |= MOD_SHIFT;
    if (isDown(VK_CONTROL)) modifiers |= MOD_CONTROL;
    if (isDown(VK_MENU)) modifiers |= MOD_ALT;
    return modifiers;
}

bool takeHotKey(INT virtualKey, UINT modifiers) {
    // A menu being tracked, or a window being moved, has every key until it is done.
    if (capturing()) return false;
    // Modifiers must match exactly: a press of Ctrl+Shift+F5 does not fire a Ctrl+F5 hot key.
    auto found = std::find_if(hotKeys.begin(), hotKeys.end(), [&](const HotKey& hotKey) {
        return hotKey.key == virtualKey && hotKey.modifiers == modifiers;
    });
    // An entry whose window no longer exists takes nothing, and the press goes on as an ordinary
    // key.
    if (found == hotKeys.end() || !find(found->window)) return false;
    // lParam carries the modifiers in its low word and the key in its high word.
    PostMessage(found->window, WM_HOTKEY, static_cast<WPARAM>(found->id),
                MAKELPARAM(static_cast<WORD>(modifiers), static_cast<WORD>(virtualKey)));
    return true;
}

void forgetHotKeysOf(HWND window) {
    // stable_partition moves this window's entries to the end and keeps the rest in order, so each
    // one can be given back before the tail is erased.
    auto going = std::stable_partition(hotKeys.begin(), hotKeys.end(),
                                       [&](const HotKey& hotKey) { return hotKey.window != window; });
    for (auto it = going; it != hotKeys.end(); ++it) giveBack(*it);
    hotKeys.erase(going, hotKeys.end());
}

void forgetAllHotKeys() {
    // The host is not asked to release anything. Clearing reportedTaken lets a taken combination
    // be reported again later.
    hotKeys.clear();
    reportedTaken.clear();
}

std::string hotKeyName(INT virtualKey, UINT modifiers) {
    std::string name;
    // The prefixes always come in the order Ctrl, Alt, Shift, whatever bits are set.
    if (modifiers & MOD_CONTROL) name += "Ctrl+";
    if (modifiers & MOD_ALT) name += "Alt+";
    if (modifiers & MOD_SHIFT) name += "Shift+";
    return name + keyName(virtualKey);
}

}  // namespace user::input

BOOL RegisterHotKey(HWND window, INT id, UINT modifiers, UINT virtualKey) {
    using user::input::hotKeys;
    auto key = static_cast<INT>(virtualKey);
    if (!user::find(window) || !user::input::canBeHotKey(key) || (modifiers & ~user::input::kKnownModifiers))
        return FALSE;
    // Registering an id again replaces its old combination. The old one is released and removed
    // even when the new one then fails.
    UnregisterHotKey(window, id);
    // A combination another registration here already holds is refused, without grabbing or
    // reporting it.
    bool ours = std::any_of(hotKeys.begin(), hotKeys.end(), [&](const auto& hotKey) {
        return hotKey.key == key && hotKey.modifiers == modifiers;
    });
    user::input::HotKey hotKey{window, id, modifiers, key};
    // Without a host, the combination counts as taken.
    bool taken = !ours && (!host::installed() || host::current().grabHotKey(key, modifiers));
    if (host::installed())
        host::current().journal(user::input::hotKeyEntry("take", hotKey).number("result", taken ? 1 : 0));
    if (!taken) {
        if (!ours) user::input::reportTaken(key, modifiers);
        return FALSE;
    }
    hotKeys.push_back(hotKey);
    return TRUE;
}

BOOL UnregisterHotKey(HWND window, INT id) {
    using user::input::hotKeys;
    auto found = std::find_if(hotKeys.begin(), hotKeys.end(), [&](const auto& hotKey) {
        return hotKey.window == window && hotKey.id == id;
    });
    if (found == hotKeys.end()) return FALSE;
    user::input::giveBack(*found);
    hotKeys.erase(found);
    return TRUE;
}
