// Keyboard and mouse: what the host feeds in, and the state programs query.
//
// The host reports presses, releases and cursor moves as a person makes them.
// The platform keeps the asynchronous key state and routes each event as a
// message to the window under the cursor or to the active window.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/win16.h"

namespace user::input {

// Two presses of a button this many milliseconds apart or closer are a double click.
inline constexpr uint32_t kDoubleClickTime = 500;
// The host's clock in milliseconds, which input events are timed by.
uint32_t millisecondsNow();

void moveCursor(POINT position);
void press(INT virtualKey);    // a key or a mouse button (VK_LBUTTON, VK_RBUTTON, VK_MBUTTON)
// A key press that, by the keyboard's layout, types `typed` (UTF-8; empty:
// nothing) rather than what characterForKey gives: TranslateMessage turns it
// into that, byte by byte, each a WM_CHAR.
void pressTyping(INT virtualKey, std::string typed);
void release(INT virtualKey);

// The mouse wheel turned that many notches, away from the person positive.  Only
// an open menu listens to it: no window of this era knew of a wheel.
void turnWheel(INT notches);

// Where the cursor was at the last input the platform heard of.
// The window keys go to now: the focus when it lies in the active window, else
// the active window.
HWND keyboardTarget();

POINT cursor();
// Where the pointer is now, the host asked to catch up first.
POINT cursorNow();
bool isDown(INT virtualKey);

// A character typed as it reaches a program after its keys were translated: a
// WM_CHAR to the window that has the keyboard.
void typeCharacter(char character);

// The character a key gives with Shift and Control down or up, or 0.
char characterForKey(INT virtualKey, bool shift, bool control = false);

// The keys and buttons down.  Each input message carries them as they were
// when it was queued; once the program has read it they are what GetKeyState
// and TranslateMessage go by, so that keys typed faster than the program reads
// them mean what they meant when they were typed.
using KeysDown = std::bitset<256>;
KeysDown keysDownNow();
// `typed`: what the message, a key press, types by its layout, if the host said.
void inputMessageRead(const KeysDown& keysDown, const MSG& msg,
                      const std::optional<std::string>& typed);
// What the key press `msg`, the last input message read, types by its layout;
// null when the host did not say (the key types what characterForKey gives).
const std::string* typedBy(const MSG& msg);

// What a host learns by asking the machine rather than by being told, for
// GetAsyncKeyState and GetCursorPos; no window is sent anything.  A key seen
// going down counts as pressed since the last query.
void setAsyncState(INT virtualKey, bool down);
// A press the host heard of afterwards, perhaps over by now: it still counts as
// pressed since the last query.
void notePressed(INT virtualKey);
void setAsyncCursor(POINT position);

// Forgets the keys and buttons held and the double-click in progress.
void reset();

}  // namespace user::input
