// What another tvr asks of the running copy (WM_COPYDATA, over the session
// channel): `tvr --menu` and `tvr --function NAME [PARAMS]`.
#pragma once

#include "platform/win16.h"

// WM_COPYDATA's number: what is asked.
constexpr DWORD kMenuRequest = 1;      // the desktop menu at the pointer, as the hot key opens it
constexpr DWORD kFunctionRequest = 2;  // a built-in function; the bytes are NAME, a NUL, PARAMS

// Carries out the request; 1 when it was one, else 0.
LONG takeRequest(HWND hWnd, LPARAM lParam);
