// Asking the copy of Tivor that runs in this session, as window-manager and
// compositor bindings do: `tvr --menu` and `tvr --function NAME [PARAMS]`.
// Nothing is drawn and no font is loaded: the request goes over the session
// channel (platform/channel) and the running copy does the rest.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/channel/request.h"

namespace running_copy {

// The request the arguments make ("--menu", or "--function" with a name and
// parameters), or nothing, with `error` saying why.
std::optional<channel::Request> requestFor(const std::vector<std::string>& arguments, std::string& error);

// Asks the running copy, says on standard error what went wrong, and gives
// the exit status: 0 when the copy has the request, 1 when none runs or it
// could not take it.
int ask(const channel::Request& request);

}  // namespace running_copy
