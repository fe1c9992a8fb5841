// Hot keys (RegisterHotKey): a key combination a program has taken from every
// other, so that pressed anywhere it reaches that program's window as
// WM_HOTKEY and no one else.  The host takes the combination from the other
// programs of the machine (a passive grab on X); a press of it comes back
// here, through takeHotKey, whether the host heard it as a grabbed key or the
// platform as an ordinary one.
#pragma once

#include <string>

#include "platform/win16.h"

namespace user::input {

// The MOD_ keys down now, as the platform's key state has them.
UINT modifiersDown();

// A press of `virtualKey` with exactly `modifiers` down.  True when it is a
// hot key's: its window has been posted WM_HOTKEY, and the press goes no
// further.  Never while a menu tracks or a window is moved: the key is theirs.
bool takeHotKey(INT virtualKey, UINT modifiers);

// The host could not take a hot key's combination again after the keyboard
// changed (another program took it meanwhile): the user is told, as when it
// was asked for.  The host tries again at the keyboard's next change.
void hotKeyLost(INT virtualKey, UINT modifiers);

// The window is going: its hot keys are given back.
void forgetHotKeysOf(HWND window);

// Every hot key forgotten, without asking the host (the session is over).
void forgetAllHotKeys();

// The combination as a person reads it: "Ctrl+Alt+F5".
std::string hotKeyName(INT virtualKey, UINT modifiers);

}  // namespace user::input
