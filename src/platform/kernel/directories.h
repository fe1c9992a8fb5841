// Where the Windows directory is on this machine.
#pragma once

#include <string>

namespace kernel {

// $TIVOR_WINDIR, else $XDG_CONFIG_HOME/tivor, else ~/.config/tivor; or what a
// session set with setWindowsDirectory.  Never ends with a separator.  The
// profile services ask at every call, so it is kept, not put together anew.
const std::string& windowsDirectory();
std::string systemDirectory();  // its system/ folder

void setWindowsDirectory(const std::string& directory);

}  // namespace kernel
