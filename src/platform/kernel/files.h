// The table behind the file routines on numeric handles (FileOpen and friends):
// a program sees small numbers, the table keeps the Linux descriptors.
#pragma once

#include <cstddef>
#include <optional>

namespace kernel {

// As many files as a program may hold open at once; past that FileOpen fails,
// as DOS did when its file table was full.
constexpr std::size_t kMostOpenFiles = 255;

// A new handle (1 to kMostOpenFiles) for the descriptor, or nothing when the
// table is full; the caller then still owns the descriptor.
std::optional<int> addOpenFile(int descriptor);
// The descriptor behind a handle, or nothing for a handle not open.
std::optional<int> descriptorOf(int handle);
// Forgets the handle and gives back its descriptor for closing.
std::optional<int> removeOpenFile(int handle);

}  // namespace kernel
