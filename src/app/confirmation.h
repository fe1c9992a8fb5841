// Asking before leaving Windows: OK and Cancel with the exclamation icon, owned
// by whatever window is active.  Only OK goes on.
#pragma once

#include "platform/win16.h"

bool confirmedByUser(LPCSTR question);
