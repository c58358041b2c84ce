#pragma once

#include "support/Repetitions.h"

#include "Engine/Physics/Internal/BulletMemory.h"

namespace bench {

// Bullet allocates through its own hooks: the game's pool behind them takes fresh blocks from
// operator new, which AllocationCounter sees. Installed first, so the bare worlds use it too and
// compare with ours on the same memory.
inline void CountBulletAllocations() {
    engine::detail::UsePooledBulletMemory();
}

// A benchmark program's main with Bullet's allocations counted, each benchmark repeated that
// many times interleaved with the others unless the arguments say otherwise; false when an
// argument was not understood.
inline bool RunBenchmarksCountingBullet(int argc, char** argv, int repetitions = 1) {
    CountBulletAllocations();
    return RunInterleaved(argc, argv, repetitions);
}

}  // namespace bench
