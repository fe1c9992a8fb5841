// The resources of the program: its built-in script, parsed once, and lookups
// by the names callers of LoadMenu and DialogBox pass (text in any case, or
// MAKEINTRESOURCE numbers).
#pragma once

#include "platform/res/resource_script.h"

namespace res {

// The parsed built-in script.  The build refuses a script that does not parse,
// so this is never empty in a program that was built.
const ResourceScript& resources();

const DialogTemplate* findDialog(LPCSTR name);
const MenuResource* findMenu(LPCSTR name);
const IconResource* findIcon(LPCSTR name);

}  // namespace res
