/*
 * Holds the installed host as a pointer it does not own.
 */
#include "platform/host/host.h"

#include <cstdlib>

namespace host {

namespace {
Host* installedHost = nullptr;
}

Host& current() {
    // Use before install aborts the process.
    if (!installedHost) std::abort();
    return *installedHost;
}

bool installed() { return installedHost != nullptr; }

void install(Host* host) { installedHost = host; }

}  // namespace host
