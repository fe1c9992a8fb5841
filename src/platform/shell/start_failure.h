// A program or document that could not be started: the launcher's user sees
// nothing (the programs of this era said nothing either), so one line goes to
// standard error, which a desktop session keeps in its log.
#pragma once

#include <string_view>

namespace shell {

// `result` is the ShellExecute-style result, 32 or less; `what` the file or
// command line as the program gave it.
void reportStartFailure(std::string_view what, int result);

}  // namespace shell
