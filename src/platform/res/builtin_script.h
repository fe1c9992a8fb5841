// The program's own resources, built into the program as text by the build: the
// resource script (src/resources/tivor.rc) and the files it names.
#pragma once

#include <string_view>

namespace res {

std::string_view builtinScript();
std::string_view builtinHutIcon();

// A file the script names ("hut.icon"), matched without regard to case; empty
// when the program was not built with it.
std::string_view builtinFile(std::string_view name);

}  // namespace res
