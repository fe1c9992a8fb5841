#include "platform/machine/watched_descriptors.h"

#include <algorithm>
#include <utility>

namespace host {

namespace {

struct Watched {
    int descriptor;
    std::function<void()> readable;
};

// Never destroyed: a watcher that is itself a static (the profile files'
// queue) gives its descriptor back as the program ends, in whatever order
// the statics go.
std::vector<Watched>& watched() {
    static auto* list = new std::vector<Watched>;
    return *list;
}

// The descriptors alone, kept beside the list: a host asks at every wait.
std::vector<int>& descriptors() {
    static auto* list = new std::vector<int>;
    return *list;
}

void listDescriptors() {
    descriptors().clear();
    for (const Watched& w : watched()) descriptors().push_back(w.descriptor);
}

}  // namespace

void watchDescriptor(int descriptor, std::function<void()> readable) {
    auto& list = watched();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Watched& w) { return w.descriptor == descriptor; }),
               list.end());
    list.push_back({descriptor, std::move(readable)});
    listDescriptors();
}

void unwatchDescriptor(int descriptor) {
    auto& list = watched();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Watched& w) { return w.descriptor == descriptor; }),
               list.end());
    listDescriptors();
}

const std::vector<int>& watchedDescriptors() { return descriptors(); }

void descriptorReadable(int descriptor) {
    // A copy: the function may watch or unwatch descriptors (a channel accepting a client).
    for (const Watched& w : std::vector<Watched>(watched()))
        if (w.descriptor == descriptor && w.readable) w.readable();
}

void readEveryDescriptor() {
    for (const Watched& w : std::vector<Watched>(watched()))
        if (w.readable) w.readable();
}

}  // namespace host
