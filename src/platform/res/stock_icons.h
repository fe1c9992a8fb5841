// The system's own icons that message boxes show.
#pragma once

#include "platform/res/icon_map.h"
#include "platform/win16.h"

namespace res {

// The picture of a stock icon (IDI_EXCLAMATION and the like), or null.
const IconImage* stockIconImage(WORD id);

}  // namespace res
