// The dispatcher of the built-in '@' functions.
#pragma once

#include "platform/win16.h"

// Carries out the function `func` (its leading '@' included, case ignored) with
// its parameter text.  1 when the name is a built-in function, else 0.
INT runFunction(UINT hWnd, char* func, char* params);
