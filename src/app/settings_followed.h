// tivor.ini followed as others change it (a hand edit, an import while Tivor
// runs): the change is applied at once, as Setup's OK applies it.
#pragma once

#include "platform/win16.h"

// WM_WININICHANGE: a profile file has changed; `lParam` names it.
void profileChanged(HWND hWnd, LPARAM lParam);

// WM_ENABLE: the icon window is enabled again, its dialog closed.
void iconWindowEnabled(HWND hWnd, WPARAM wParam);
