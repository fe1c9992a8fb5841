// Icons: the system's stock ones and the program's own, each loaded once and
// kept for as long as the program runs, as Windows kept resources.
#pragma once

#include "platform/res/icon_map.h"
#include "platform/win16.h"

namespace res {

// The picture behind an icon handle, or null for a handle that is no icon.
const IconImage* iconImage(HICON icon);

}  // namespace res
