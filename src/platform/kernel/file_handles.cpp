#include <array>

#include "platform/kernel/files.h"

namespace kernel {

namespace {

// Slot i holds handle i+1's descriptor, or -1.  The lowest free handle is given
// out first, as DOS did, so handles stay small.
std::array<int, kMostOpenFiles> descriptors = [] {
    std::array<int, kMostOpenFiles> empty{};
    empty.fill(-1);
    return empty;
}();

bool isHandle(int handle) { return handle >= 1 && handle <= static_cast<int>(kMostOpenFiles); }

}  // namespace

std::optional<int> addOpenFile(int descriptor) {
    for (std::size_t slot = 0; slot < descriptors.size(); ++slot) {
        if (descriptors[slot] == -1) {
            descriptors[slot] = descriptor;
            return static_cast<int>(slot) + 1;
        }
    }
    return std::nullopt;
}

std::optional<int> descriptorOf(int handle) {
    if (!isHandle(handle) || descriptors[handle - 1] == -1) return std::nullopt;
    return descriptors[handle - 1];
}

std::optional<int> removeOpenFile(int handle) {
    std::optional<int> descriptor = descriptorOf(handle);
    if (descriptor) descriptors[handle - 1] = -1;
    return descriptor;
}

}  // namespace kernel
