// A file system that is full, or read-only, as a test needs it: mounted in a
// mount namespace of the calling process's own, which nothing outside it sees.
// Mounting needs privilege: root has it, and anyone else gets it inside a user
// namespace where the kernel allows those.  Call these in a forked child.
#pragma once

#include <cstddef>
#include <string>

namespace testing_support {

// True when the process now has mounts of its own.
bool enterPrivateMounts();

// Mounts an empty file system of `bytes` on `directory`.
bool mountSmallDisk(const std::string& directory, std::size_t bytes);

// Makes what lies under `directory` read-only, and writable again.
bool mountReadOnly(const std::string& directory);
bool unmount(const std::string& directory);

// Grows the file `filler` until its file system has no room left.
bool fillDisk(const std::string& filler);

}  // namespace testing_support
