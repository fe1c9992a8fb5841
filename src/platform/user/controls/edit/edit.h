// The "Edit" control: a one-line field a person types in, with a selection, the
// clipboard keys, and the messages programs use to read and change it.
#pragma once

#include "platform/win16.h"

namespace user::controls {

LRESULT editProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace user::controls
