// The program's own manual, for help asked with no file named: the HTML made
// from the README, installed beside the documentation or left in the build
// folder; without one, the manual page, as a man: address for the desktop's
// help viewer.
#pragma once

#include <string>

namespace x11 {

// What xdg-open is given.  `executable` is the running program's file.
std::string ownManual(const std::string& executable);

}  // namespace x11
