#include "platform/shell/drop_handles.h"

#include <map>
#include <utility>

namespace shell {

namespace {

// A program that never calls DragFinish keeps its drops; past this many, new
// drops are refused rather than let the table grow without end.
constexpr std::size_t kMostUnreleased = 1024;
constexpr HDROP kFirstHandle = 0x0100;

std::map<HDROP, Drop> drops;
HDROP nextHandle = kFirstHandle;

HDROP freeHandle() {
    while (nextHandle == 0 || drops.count(nextHandle)) ++nextHandle;
    return nextHandle++;
}

}  // namespace

HDROP newDrop(Drop drop) {
    if (drops.size() >= kMostUnreleased) return 0;
    HDROP handle = freeHandle();
    drops.emplace(handle, std::move(drop));
    return handle;
}

const Drop* findDrop(HDROP handle) {
    auto found = drops.find(handle);
    return found == drops.end() ? nullptr : &found->second;
}

void releaseDrop(HDROP handle) { drops.erase(handle); }

}  // namespace shell
