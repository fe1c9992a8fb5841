// The Open dialog's template, laid out as Windows 3.1 laid it out: a resource
// script kept in the source.
#pragma once

#include "platform/res/resource_script.h"

namespace commdlg {

// Parsed once; null only if the script were broken.
const res::DialogTemplate* openDialogTemplate();

}  // namespace commdlg
