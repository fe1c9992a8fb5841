// The monitors that show the X screen, as the RandR extension lists them.
#pragma once

#include <vector>

#include "platform/machine/host.h"
#include "platform/host/x11/connection.h"

namespace x11 {

// In the platform's logical pixels, the primary monitor first; one monitor showing the whole screen when the
// server lists none (no RandR 1.5, or a monitor layout it does not know).
// Asked when a pop-up is placed, never at an idle tick: it costs a round trip.
std::vector<host::MonitorArea> screenMonitors(const Connection& connection);

}  // namespace x11
