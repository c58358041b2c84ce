#pragma once

#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>
#include <new>

namespace bench {

// Bullet allocates through its own hooks; this sends them through operator new so that
// AllocationCounter sees them too. Call once at the start of main.
inline void CountBulletAllocations() {
    btAlignedAllocSetCustom([](std::size_t size) { return ::operator new(size); },
                            [](void* memory) { ::operator delete(memory); });
}

}  // namespace bench
