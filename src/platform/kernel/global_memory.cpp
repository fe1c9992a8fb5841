// Global memory: blocks behind handles from a table, never addresses.
//
// A block stays where it is while locked.  Unlocked, it may move; here every
// block keeps its place, which a correct program cannot tell apart.
#include "platform/kernel/global_memory.h"

#include <cstring>
#include <map>
#include <vector>

#include "platform/kernel/tasks.h"

namespace kernel {

namespace {

constexpr HGLOBAL kFirstHandle = 0x3000;
constexpr HGLOBAL kLastHandle = 0x3FFF;
// More than a 16-bit program could reasonably ask for in one piece.
constexpr DWORD kLargestBlock = 1024 * 1024;
// Without GMEM_ZEROINIT a block holds whatever was there; a fixed filler makes a
// program that counts on zeros fail the same way every time.
constexpr unsigned char kFiller = 0xCC;

struct Block {
    std::vector<unsigned char> bytes;
    UINT locks = 0;
    HTASK owner = 0;  // 0: the system
};

std::map<HGLOBAL, Block> blocks;
HGLOBAL nextHandle = kFirstHandle;

// Handles are handed out in turn, so that a freed one is not soon reused.
HGLOBAL freeHandle() {
    for (unsigned tries = 0; tries <= kLastHandle - kFirstHandle; ++tries) {
        HGLOBAL handle = nextHandle;
        nextHandle =
            nextHandle >= kLastHandle ? kFirstHandle : static_cast<HGLOBAL>(nextHandle + 1);
        if (!blocks.count(handle)) return handle;
    }
    return 0;
}

Block* findBlock(HGLOBAL handle) {
    auto found = blocks.find(handle);
    return found == blocks.end() ? nullptr : &found->second;
}

}  // namespace

void giveToSystem(HGLOBAL memory) {
    if (Block* block = findBlock(memory)) block->owner = 0;
}

void freeGlobalMemoryOf(HTASK task) {
    for (auto it = blocks.begin(); it != blocks.end();)
        it = it->second.owner == task ? blocks.erase(it) : std::next(it);
}

}  // namespace kernel

HGLOBAL GlobalAlloc(UINT flags, DWORD bytes) {
    if (bytes > kernel::kLargestBlock) return 0;
    HGLOBAL handle = kernel::freeHandle();
    if (!handle) return 0;
    kernel::Block block;
    block.bytes.assign(bytes, (flags & GMEM_ZEROINIT) ? 0 : kernel::kFiller);
    block.owner = kernel::currentTask();
    kernel::blocks.emplace(handle, std::move(block));
    return handle;
}

void* GlobalLock(HGLOBAL memory) {
    kernel::Block* block = kernel::findBlock(memory);
    // A block of no bytes has nothing to point at, as a discarded one.
    if (!block || block->bytes.empty()) return nullptr;
    ++block->locks;
    return block->bytes.data();
}

BOOL GlobalUnlock(HGLOBAL memory) {
    kernel::Block* block = kernel::findBlock(memory);
    if (!block || block->locks == 0) return FALSE;
    --block->locks;
    // Still locked: nonzero.
    return block->locks ? TRUE : FALSE;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
    kernel::Block* block = kernel::findBlock(memory);
    if (!block || block->locks) return memory;
    kernel::blocks.erase(memory);
    return 0;
}

DWORD GlobalSize(HGLOBAL memory) {
    const kernel::Block* block = kernel::findBlock(memory);
    return block ? static_cast<DWORD>(block->bytes.size()) : 0;
}
