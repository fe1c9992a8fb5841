#include "platform/user/input/input.h"

#include <array>
#include <cstdlib>

#include "platform/machine/host.h"
#include "platform/user/input/hot_keys.h"
#include "platform/user/input/input_capture.h"
#include "platform/user/messages/messages.h"
#include "platform/user/windows/windows.h"

namespace user::input {

namespace {

constexpr int kDoubleClickDistance = 4;

struct KeyState {
    bool down = false;
    bool pressedSinceQuery = false;
};

std::array<KeyState, 256> keys;
KeysDown keysDownWhenRead;
// The last input message read, when it was a key press whose layout typed something.
struct TypedPress {
    UINT message = 0;
    WPARAM key = 0;
    DWORD time = 0;
    std::string typed;
};
std::optional<TypedPress> typedWhenRead;
POINT cursorPosition{0, 0};

struct LastClick {
    INT button = 0;
    HWND window = 0;
    uint32_t time = 0;
    POINT at{};
    bool valid = false;
} lastClick;

bool isMouseButton(INT key) { return key == VK_LBUTTON || key == VK_RBUTTON || key == VK_MBUTTON; }

// The down, up and double-click messages of a button, client then non-client.
struct ButtonMessages {
    UINT down, up, doubleClick, ncDown, ncUp, ncDoubleClick;
};

ButtonMessages messagesFor(INT button) {
    switch (button) {
        case VK_RBUTTON:
            return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK,
                    WM_NCRBUTTONDOWN, WM_NCRBUTTONUP, WM_NCRBUTTONDBLCLK};
        case VK_MBUTTON:
            return {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK,
                    WM_NCMBUTTONDOWN, WM_NCMBUTTONUP, WM_NCMBUTTONDBLCLK};
        default:
            return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
                    WM_NCLBUTTONDOWN, WM_NCLBUTTONUP, WM_NCLBUTTONDBLCLK};
    }
}

// The mouse-key flags a client mouse message carries in wParam.
WPARAM mouseKeyFlags() {
    WPARAM flags = 0;
    if (keys[VK_LBUTTON].down) flags |= 0x0001;
    if (keys[VK_RBUTTON].down) flags |= 0x0002;
    if (keys[VK_SHIFT].down) flags |= 0x0004;
    if (keys[VK_CONTROL].down) flags |= 0x0008;
    if (keys[VK_MBUTTON].down) flags |= 0x0010;
    return flags;
}

bool isDoubleClick(INT button, HWND window) {
    if (!lastClick.valid || lastClick.button != button || lastClick.window != window) return false;
    if (millisecondsNow() - lastClick.time > kDoubleClickTime) return false;
    return std::abs(cursorPosition.x - lastClick.at.x) <= kDoubleClickDistance &&
           std::abs(cursorPosition.y - lastClick.at.y) <= kDoubleClickDistance;
}

HWND mouseCapture = 0;

// The deepest visible, enabled child under the cursor, topmost first; a child
// that calls itself transparent (a static) lets the mouse through to what lies beneath.
HWND childUnder(HWND parent) {
    LPARAM screenPoint = MAKELPARAM(static_cast<WORD>(cursorPosition.x),
                                    static_cast<WORD>(cursorPosition.y));
    for (HWND child : childrenOf(parent)) {
        const Window* record = find(child);
        if (!record || !isVisible(*record) || (record->style & WS_DISABLED)) continue;
        RECT r = screenRect(*record);
        if (cursorPosition.x < r.left || cursorPosition.x >= r.right ||
            cursorPosition.y < r.top || cursorPosition.y >= r.bottom)
            continue;
        if (static_cast<INT>(SendMessage(child, WM_NCHITTEST, 0, screenPoint)) == HTTRANSPARENT)
            continue;
        return childUnder(child);
    }
    return parent;
}

// The topmost visible top-level window under the cursor, disabled or not; an
// icon's title is its icon's.
HWND topLevelUnderCursor() {
    for (HWND handle : stackingOrder()) {
        const Window* window = find(handle);
        if (window && isVisible(*window) && showsAt(*window, cursorPosition)) return handle;
    }
    return 0;
}

HWND windowUnderCursor() {
    if (mouseCapture && find(mouseCapture)) return mouseCapture;
    // A window disabled while its dialog runs takes no click, nor lets one through.
    HWND window = topLevelUnderCursor();
    if (!window || (find(window)->style & WS_DISABLED)) return 0;
    POINT origin = clientOrigin(window);
    RECT client = clientRect(window);
    int x = cursorPosition.x - origin.x, y = cursorPosition.y - origin.y;
    bool inClient = x >= 0 && y >= 0 && x < client.right && y < client.bottom;
    return inClient && !isMinimized(*find(window)) ? childUnder(window) : window;
}

// The hit-test code of the window for the cursor; a captured mouse is all client.
INT hitTestAt(HWND window, LPARAM screenPoint) {
    if (window == mouseCapture) return HTCLIENT;
    return static_cast<INT>(SendMessage(window, WM_NCHITTEST, 0, screenPoint));
}

LPARAM clientPointIn(HWND window) {
    POINT origin = clientOrigin(window);
    return MAKELPARAM(static_cast<WORD>(cursorPosition.x - origin.x),
                      static_cast<WORD>(cursorPosition.y - origin.y));
}

// Sends a mouse event to the window under the cursor, as a client-area or a
// non-client message depending on what part of the window it is over.
void sendMouse(INT button, bool pressed) {
    HWND window = windowUnderCursor();
    if (!window) {
        lastClick.valid = false;
        return;
    }
    LPARAM screenPoint = MAKELPARAM(static_cast<WORD>(cursorPosition.x),
                                    static_cast<WORD>(cursorPosition.y));
    INT hit = hitTestAt(window, screenPoint);
    ButtonMessages kinds = messagesFor(button);
    const Window* record = find(window);
    bool client = hit == HTCLIENT;

    UINT message = pressed ? (client ? kinds.down : kinds.ncDown) : (client ? kinds.up : kinds.ncUp);
    if (pressed) {
        bool wantsDoubleClicks =
            !client || (record->windowClass && (record->windowClass->style & CS_DBLCLKS));
        if (wantsDoubleClicks && isDoubleClick(button, window)) {
            message = client ? kinds.doubleClick : kinds.ncDoubleClick;
            lastClick.valid = false;
        } else {
            lastClick = {button, window, millisecondsNow(), cursorPosition, true};
        }
    }
    if (client) {
        postInput(window, message, mouseKeyFlags(), clientPointIn(window));
    } else {
        postInput(window, message, static_cast<WPARAM>(hit), screenPoint);
    }
}

// Keys go to the focus inside the active window; with none (an icon), to the window.
void sendKey(INT key, bool pressed, std::optional<std::string> typed = std::nullopt) {
    HWND target = keyboardTarget();
    if (!target) return;
    bool system = key == VK_MENU || (keys[VK_MENU].down && !keys[VK_CONTROL].down);
    UINT message = pressed ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    // Repeat count 1; bit 29 says Alt is down, bit 31 that the key is going up.
    DWORD flags = 1;
    if (keys[VK_MENU].down) flags |= 0x20000000;
    if (!pressed) flags |= 0xC0000000;
    postInput(target, message, static_cast<WPARAM>(key), static_cast<LPARAM>(flags),
              std::move(typed));
}

// While a menu is tracked or a window moved, input goes to that alone.  A click
// it takes cannot begin a double click on a window.
bool captured(Event::Kind kind, INT key) {
    if (!deliver({kind, key, cursorPosition})) return false;
    if (kind == Event::Kind::ButtonDown) lastClick.valid = false;
    return true;
}

}  // namespace

HWND keyboardTarget() {
    HWND target = GetActiveWindow();
    HWND focus = GetFocus();
    if (focus && topLevelOf(focus) == target) target = focus;
    return target;
}

uint32_t millisecondsNow() { return host::installed() ? host::current().now() : 0; }

void moveCursor(POINT position) {
    cursorPosition = position;
    if (captured(Event::Kind::Move, 0)) return;
    HWND window = windowUnderCursor();
    if (!window) return;
    LPARAM screenPoint = MAKELPARAM(static_cast<WORD>(position.x), static_cast<WORD>(position.y));
    INT hit = hitTestAt(window, screenPoint);
    if (hit == HTCLIENT) {
        postInput(window, WM_MOUSEMOVE, mouseKeyFlags(), clientPointIn(window));
    } else {
        postInput(window, WM_NCMOUSEMOVE, static_cast<WPARAM>(hit), screenPoint);
    }
}

namespace {

void pressKey(INT virtualKey, std::optional<std::string> typed) {
    auto index = static_cast<size_t>(virtualKey & 0xFF);
    keys[index].down = true;
    keys[index].pressedSinceQuery = true;
    bool button = isMouseButton(virtualKey);
    if (captured(button ? Event::Kind::ButtonDown : Event::Kind::KeyDown, virtualKey)) return;
    if (!button && takeHotKey(virtualKey, modifiersDown())) return;
    if (button)
        sendMouse(virtualKey, true);
    else
        sendKey(virtualKey, true, std::move(typed));
}

}  // namespace

void press(INT virtualKey) { pressKey(virtualKey, std::nullopt); }

void pressTyping(INT virtualKey, std::string typed) { pressKey(virtualKey, std::move(typed)); }

void release(INT virtualKey) {
    auto index = static_cast<size_t>(virtualKey & 0xFF);
    keys[index].down = false;
    bool button = isMouseButton(virtualKey);
    if (captured(button ? Event::Kind::ButtonUp : Event::Kind::KeyUp, virtualKey)) return;
    if (button)
        sendMouse(virtualKey, false);
    else
        sendKey(virtualKey, false);
}

void turnWheel(INT notches) {
    if (notches) captured(Event::Kind::Wheel, notches);
}

void typeCharacter(char character) {
    HWND target = keyboardTarget();
    if (!target) return;
    // Repeat count 1, as one key press gives.
    postInput(target, WM_CHAR, static_cast<unsigned char>(character), 1);
}

POINT cursor() { return cursorPosition; }

POINT cursorNow() {
    if (host::installed()) host::current().catchUpCursor();
    return cursorPosition;
}

bool isDown(INT virtualKey) { return keys[static_cast<size_t>(virtualKey & 0xFF)].down; }

KeysDown keysDownNow() {
    KeysDown down;
    for (size_t i = 0; i < keys.size(); ++i) down[i] = keys[i].down;
    return down;
}

void inputMessageRead(const KeysDown& keysDown, const MSG& msg,
                      const std::optional<std::string>& typed) {
    keysDownWhenRead = keysDown;
    typedWhenRead.reset();
    if (typed) typedWhenRead = TypedPress{msg.message, msg.wParam, msg.time, *typed};
}

const std::string* typedBy(const MSG& msg) {
    if (!typedWhenRead || typedWhenRead->message != msg.message || typedWhenRead->key != msg.wParam ||
        typedWhenRead->time != msg.time)
        return nullptr;
    return &typedWhenRead->typed;
}

char characterForKey(INT key, bool shift, bool control) {
    // Control and a letter give the letter's control code (Ctrl+A is 1), and
    // Control and a digit nothing: a letter is never typed while Control is held.
    if (key >= 'A' && key <= 'Z')
        return static_cast<char>(control ? key - '@' : shift ? key : key - 'A' + 'a');
    if (key >= '0' && key <= '9') return !shift && !control ? static_cast<char>(key) : 0;
    switch (key) {
        case VK_SPACE: return ' ';
        case VK_RETURN: return '\r';
        case VK_ESCAPE: return 0x1B;
        case VK_BACK: return 0x08;
        case VK_TAB: return '\t';
        default: return 0;
    }
}

void setAsyncState(INT virtualKey, bool down) {
    auto& key = keys[static_cast<size_t>(virtualKey & 0xFF)];
    if (down && !key.down) key.pressedSinceQuery = true;
    key.down = down;
}

void notePressed(INT virtualKey) {
    keys[static_cast<size_t>(virtualKey & 0xFF)].pressedSinceQuery = true;
}

void setAsyncCursor(POINT position) { cursorPosition = position; }

void reset() {
    forgetAllHotKeys();
    mouseCapture = 0;
    keys = {};
    keysDownWhenRead.reset();
    typedWhenRead.reset();
    lastClick = {};
    cursorPosition = {0, 0};
}

}  // namespace user::input

void GetCursorPos(POINT* point) {
    if (point) *point = user::input::cursorNow();
}

UINT GetKeyState(INT virtualKey) {
    return user::input::keysDownWhenRead[static_cast<size_t>(virtualKey & 0xFF)] ? 0x8000 : 0;
}

HWND SetCapture(HWND window) {
    HWND previous = user::input::mouseCapture;
    user::input::mouseCapture = user::find(window) ? window : 0;
    return previous;
}

void ReleaseCapture() { user::input::mouseCapture = 0; }

HWND GetCapture() {
    HWND capture = user::input::mouseCapture;
    return capture && user::find(capture) ? capture : 0;
}

UINT GetAsyncKeyState(INT virtualKey) {
    auto& key = user::input::keys[static_cast<size_t>(virtualKey & 0xFF)];
    UINT state = key.down ? 0x8000 : 0;
    if (key.pressedSinceQuery) state |= 0x0001;
    key.pressedSinceQuery = false;
    return state;
}
