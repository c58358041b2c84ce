#pragma once

#include "support/Repetitions.h"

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

// A benchmark program's main with Bullet's allocations counted, each benchmark repeated that
// many times interleaved with the others unless the arguments say otherwise; false when an
// argument was not understood.
inline bool RunBenchmarksCountingBullet(int argc, char** argv, int repetitions = 1) {
    CountBulletAllocations();
    return RunInterleaved(argc, argv, repetitions);
}

}  // namespace bench
