// Descriptors the platform reads itself, besides what the host reads: the
// profile files' change notifications and the session channel's sockets.  A
// host's wait also ends when one of them is readable, and calls its function,
// which reads what is there without waiting.  No window is called from there:
// what it brings is delivered once the wait is over (user/messages/from_outside.h).
#pragma once

#include <functional>
#include <vector>

namespace host {

void watchDescriptor(int descriptor, std::function<void()> readable);
void unwatchDescriptor(int descriptor);

// For the hosts: the descriptors to wait on (valid until the list changes),
// and what to do when one is readable.
const std::vector<int>& watchedDescriptors();
void descriptorReadable(int descriptor);
// A host that cannot wait on descriptors (the headless one) calls every
// function after each step; each reads what is there, if anything.
void readEveryDescriptor();

}  // namespace host
