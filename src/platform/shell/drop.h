// Files dropped on a window, as the drag-and-drop transport delivers them.
#pragma once

#include <string>
#include <vector>

#include "platform/win16.h"

namespace shell {

// Drops the files on the window at `at` (screen coordinates): when it accepts
// files, it is posted WM_DROPFILES with a new drop handle.  False otherwise.
bool dropFiles(POINT at, const std::vector<std::string>& files);
// Whether files dropped at `at` would be taken: a drag source is told so while
// it hovers.
bool acceptsFilesAt(POINT at);

}  // namespace shell
