#include "Engine/Physics/Internal/BulletMemory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <array>
#include <bit>
#include <cstdint>
#include <mutex>
#include <new>

namespace engine::detail {
namespace {

// Classes of 16 bytes to 64 KiB by powers of two; larger blocks go straight to operator new.
constexpr int kClassCount = 13;
constexpr std::size_t kSmallest = 16;
constexpr std::size_t kLargest = kSmallest << (kClassCount - 1);
constexpr std::uint32_t kUnpooled = kClassCount;

// In front of every block, as large as the strictest alignment operator new promises.
struct alignas(alignof(std::max_align_t)) Header {
    std::uint32_t sizeClass;
    Header* next;  // while on a free list
};

struct Pool {
    std::mutex lock;  // Bullet runs on the main thread; tests may run worlds elsewhere
    std::array<Header*, kClassCount> free{};
};

Pool& ThePool() {
    static Pool* pool = new Pool();  // never destroyed: Bullet may free during static teardown
    return *pool;
}

std::uint32_t SizeClass(std::size_t size) {
    if (size > kLargest) return kUnpooled;
    const std::size_t rounded = std::bit_ceil(std::max(size, kSmallest));
    return static_cast<std::uint32_t>(std::countr_zero(rounded) - std::countr_zero(kSmallest));
}

}  // namespace

void* PooledAllocate(std::size_t size) {
    const std::uint32_t sizeClass = SizeClass(size);
    if (sizeClass != kUnpooled) {
        Pool& pool = ThePool();
        const std::lock_guard guard(pool.lock);
        if (Header* block = pool.free[sizeClass]) {
            pool.free[sizeClass] = block->next;
            return block + 1;
        }
    }
    const std::size_t bytes = sizeClass == kUnpooled ? size : kSmallest << sizeClass;
    auto* header = static_cast<Header*>(::operator new(sizeof(Header) + bytes));
    header->sizeClass = sizeClass;
    return header + 1;
}

void PooledFree(void* block) {
    if (block == nullptr) return;
    Header* header = static_cast<Header*>(block) - 1;
    if (header->sizeClass == kUnpooled) {
        ::operator delete(header);
        return;
    }
    Pool& pool = ThePool();
    const std::lock_guard guard(pool.lock);
    header->next = pool.free[header->sizeClass];
    pool.free[header->sizeClass] = header;
}

void UsePooledBulletMemory() {
    static std::once_flag once;
    std::call_once(once, [] { btAlignedAllocSetCustom(&PooledAllocate, &PooledFree); });
}

}  // namespace engine::detail
