/*
 * Replaces the global new and delete with malloc and free, counting every allocation on any
 * thread. An AllocationCounter reports the difference between its creation and its destruction.
 */
#include "support/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> g_allocations{0};

void* CountedAlloc(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for size 0, which would pass for a failure.
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return CountedAlloc(size); }
void* operator new[](std::size_t size) { return CountedAlloc(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

std::uint64_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

AllocationCounter::AllocationCounter(benchmark::State& state) : _state(state), _start(AllocationCount()) {}

// Must run after the benchmark loop, since the average divides by the iterations done.
AllocationCounter::~AllocationCounter() {
    const auto made = static_cast<double>(AllocationCount() - _start);
    _state.counters["allocs_per_iter"] =
        benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}

}  // namespace bench
