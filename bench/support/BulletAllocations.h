#pragma once

#include <LinearMath/btAlignedAllocator.h>
#include <benchmark/benchmark.h>

#include <cstddef>
#include <new>

namespace bench {

// Bullet allocates through its own hooks; this sends them through operator new so that
// AllocationCounter sees them too. Call once at the start of main.
inline void CountBulletAllocations() {
    btAlignedAllocSetCustom([](std::size_t size) { return ::operator new(size); },
                            [](void* memory) { ::operator delete(memory); });
}

// A benchmark program's main with Bullet's allocations counted; false when an argument was not
// understood.
inline bool RunBenchmarksCountingBullet(int& argc, char** argv) {
    CountBulletAllocations();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return false;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
}

}  // namespace bench
