// Global memory: blocks behind handles, locked to be used, freed when unlocked.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/win16.h"

namespace {

// A GHND block comes zeroed, and its locks are counted. Each lock returns the same address, and
// GlobalFree on a locked block fails by returning the handle. GlobalUnlock gives nonzero while
// locks remain and FALSE once none do.
TEST(GlobalMemory, ABlockIsLockedUnlockedAndFreedByItsHandle) {
    HGLOBAL block = GlobalAlloc(GHND, 100);
    HGLOBAL other = GlobalAlloc(GMEM_MOVEABLE, 10);
    ASSERT_NE(block, 0);
    ASSERT_NE(other, 0);
    EXPECT_NE(block, other);
    EXPECT_EQ(GlobalSize(block), 100u);

    auto* bytes = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(bytes, nullptr);
    EXPECT_TRUE(std::all_of(bytes, bytes + 100, [](unsigned char b) { return b == 0; }));
    bytes[99] = 7;
    // Locked twice, it stays where it is, and cannot be freed.
    EXPECT_EQ(GlobalLock(block), bytes);
    EXPECT_NE(GlobalLock(other), bytes);
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_NE(GlobalUnlock(block), FALSE);  // still locked once
    EXPECT_EQ(GlobalUnlock(block), FALSE);
    EXPECT_EQ(GlobalUnlock(block), FALSE);  // was not locked
    auto* again = static_cast<unsigned char*>(GlobalLock(block));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again[99], 7);
    GlobalUnlock(block);

    // Once the block is unlocked, freeing it succeeds with 0. After that the handle is dead: free
    // returns it, lock gives null and size gives 0.
    EXPECT_EQ(GlobalFree(block), 0);
    // Freed, the handle is nothing.
    EXPECT_EQ(GlobalFree(block), block);
    EXPECT_EQ(GlobalLock(block), nullptr);
    EXPECT_EQ(GlobalUnlock(block), FALSE);
    EXPECT_EQ(GlobalSize(block), 0u);
    GlobalUnlock(other);
    EXPECT_EQ(GlobalFree(other), 0);
}

// 1024*1024 bytes is the largest block made. One byte more, or 0xFFFFFFFF, is refused. A zero-byte
// block gets a handle but has no address to lock.
TEST(GlobalMemory, SizesAreBoundedAndAnEmptyBlockHasNoAddress) {
    struct Case {
        DWORD bytes;
        bool made;
        bool lockable;
    };
    const Case cases[] = {
        {1, true, true},
        {1024 * 1024, true, true},
        {1024 * 1024 + 1, false, false},
        {0xFFFFFFFF, false, false},
        {0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, c.bytes);
        EXPECT_EQ(block != 0, c.made);
        // Lock and free also run on the 0 handle of a refused block, and each must take it
        // quietly: lock gives null and free gives 0.
        EXPECT_EQ(GlobalLock(block) != nullptr, c.lockable);
        if (c.lockable) GlobalUnlock(block);
        EXPECT_EQ(GlobalSize(block), c.made ? c.bytes : 0u);
        EXPECT_EQ(GlobalFree(block), 0);
    }
}

}  // namespace
