// For the platform's own controls: the painter behind a device context, so that
// paint code can use bevels, icons and mnemonic text as well as the Win16 calls.
#pragma once

#include <optional>

#include "platform/gdi/painter.h"
#include "platform/win16.h"

namespace gdi {

// Draws in the context's window with 0, 0 at its corner, clipped as the context
// is; nothing when the context or its window has gone.
std::optional<Painter> painterOf(HDC dc);

}  // namespace gdi
