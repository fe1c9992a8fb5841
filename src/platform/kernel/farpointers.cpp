// 32-bit far pointers for messages whose lParam points at memory.
//
// A token is lent for the length of one message call; the table holds a few
// hundred so that nested sends keep theirs.  A token whose slot was reused since
// reads as null rather than as someone else's memory.
#include <array>

#include "platform/win16.h"

namespace {

constexpr uint32_t kSlots = 256;
constexpr uint32_t kTag = 0x40000000;  // keeps tokens apart from small numbers

struct Slot {
    const void* address = nullptr;
    uint32_t generation = 0;
};

std::array<Slot, kSlots> slots;
uint32_t nextSlot = 0;

}  // namespace

LPARAM FarPointer(const void* address) {
    if (!address) return 0;
    uint32_t index = nextSlot++ % kSlots;
    Slot& slot = slots[index];
    slot.address = address;
    slot.generation = (slot.generation + 1) & 0x3FFFFF;
    return static_cast<LPARAM>(kTag | (slot.generation << 8) | index);
}

void* FarAddress(LPARAM farPointer) {
    auto token = static_cast<uint32_t>(farPointer);
    if ((token & 0xC0000000) != kTag) return nullptr;
    const Slot& slot = slots[token & 0xFF];
    if (((token >> 8) & 0x3FFFFF) != slot.generation) return nullptr;
    return const_cast<void*>(slot.address);
}

LPCSTR MAKEINTRESOURCE(WORD id) {
    return reinterpret_cast<LPCSTR>(static_cast<uintptr_t>(id));
}
