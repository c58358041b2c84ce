#include "Engine/Physics/Internal/BulletMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using namespace engine::detail;

namespace {

bool Aligned16(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p) % 16 == 0;
}

TEST(BulletMemory, FreedBlocksAreReusedBySizeAndLargeOnesGoBack) {
    // Sizes within one class share blocks; a freed block is what the next request of its class gets.
    void* a = PooledAllocate(40);
    ASSERT_TRUE(Aligned16(a));
    std::memset(a, 0xAB, 40);
    PooledFree(a);
    void* b = PooledAllocate(64);
    EXPECT_EQ(b, a);
    void* other = PooledAllocate(65);  // the next class up: a block of its own
    EXPECT_NE(other, b);
    EXPECT_TRUE(Aligned16(other));

    // Many live blocks at once are distinct and keep what was written into them.
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < 100; ++i) {
        auto* block = static_cast<unsigned char*>(PooledAllocate(24 + i));
        std::memset(block, i, 24 + i);
        blocks.push_back(block);
    }
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(blocks[i][0], i);
        EXPECT_EQ(blocks[i][23 + i], i);
    }
    for (unsigned char* block : blocks) PooledFree(block);

    // Past the largest class: straight from and back to the heap, still aligned and usable.
    void* large = PooledAllocate(1 << 20);
    ASSERT_TRUE(Aligned16(large));
    std::memset(large, 1, 1 << 20);
    PooledFree(large);
    PooledFree(nullptr);
    PooledFree(b);
    PooledFree(other);
}

}  // namespace
