// DOS file names as the program passes them, turned into Linux paths.
#pragma once

#include <string>
#include <string_view>

namespace kernel {

// '\' and '/' both separate.  A bare name lives in the Windows directory and
// matches an entry there without regard to case; a name with no entry yet is
// spelled in lower case, so that every spelling reaches the same file.  A drive
// letter maps through SYSTEM.INI [tivor] drive.X=/some/dir, and each component
// below it again matches without regard to case.  Other names are used as
// given, relative to the current directory.  "" means the name cannot be
// resolved: empty, too long, or on a drive with no mapping.
std::string resolveDosPath(std::string_view name) noexcept;

// A name without a drive or a directory: it lives in the Windows directory.
bool isBareName(std::string_view name);

}  // namespace kernel
