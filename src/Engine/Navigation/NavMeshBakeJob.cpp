/*
 * Produces one mesh per agent type in the background, baked or taken from the cache. The
 * constructor starts Run, which spreads the types over threads running BakeOne; each call writes
 * its own slots of results and errors, so these need no lock. Progress is shared through atomics,
 * and Wait joins before it reads the slots.
 */
#include "Engine/Navigation/NavMeshBakeJob.h"

#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavMeshBaker.h"
#include "Engine/Navigation/NavMeshCache.h"

namespace engine {

NavMeshBakeJob::NavMeshBakeJob(NavMeshBakeRequest request)
    : _request(std::move(request)),
      _results(_request.AgentTypes.size()),
      _errors(_request.AgentTypes.size()),
      _shares(_request.AgentTypes.size()) {
    if (_request.AgentTypes.empty())
        throw ArgumentException("Nothing to bake without an agent type.", "AgentTypes");
    _thread = std::thread([this] { Run(); });
}

// Does not cancel: destruction blocks until the bakes end, because destroying a joinable
// std::thread terminates the program.
NavMeshBakeJob::~NavMeshBakeJob() {
    if (_thread.joinable()) _thread.join();
}

void NavMeshBakeJob::Run() {
    // The first type bakes here, the others beside it: the meshes share only the read-only geometry.
    std::vector<std::thread> others;
    for (std::size_t i = 1; i < _request.AgentTypes.size(); ++i)
        others.emplace_back([this, i] { BakeOne(i); });
    BakeOne(0);
    for (std::thread& other : others) other.join();
    _done.store(true);
}

void NavMeshBakeJob::BakeOne(std::size_t index) {
    const auto report = [this, index](float share) {
        _shares[index].store(share);
        float sum = 0.0f;
        for (const std::atomic<float>& s : _shares) sum += s.load();
        // Two bakes may report at once: the later sum is never the smaller one stored.
        const float progress = sum / static_cast<float>(_shares.size());
        float stored = _progress.load();
        // A failed exchange reloads stored, so the loop ends once this sum is in or a value at
        // least as large is there.
        while (progress > stored && !_progress.compare_exchange_weak(stored, progress)) {
        }
    };
    try {
        const NavAgentType& agent = _request.AgentTypes[index];
        NavMeshBakeResult result{agent, {}, false};
        std::optional<NavMeshCache> cache;
        std::uint64_t hash = 0;
        if (_request.CacheDirectory) {
            cache.emplace(*_request.CacheDirectory);
            hash = NavMeshBakeHash(_request.Geometry, agent);
            if (auto cached = cache->Load(agent.Name, hash)) {
                result.Data = std::move(*cached);
                result.FromCache = true;
            }
        }
        if (!result.FromCache) {
            result.Data = BakeNavMeshData(_request.Geometry, agent, report);
            if (cache) cache->Store(agent.Name, hash, result.Data);
        }
        _results[index] = std::move(result);
    } catch (...) {
        // Kept for Wait, since an exception leaving a thread function terminates the program.
        _errors[index] = std::current_exception();
    }
    // Cached and failed types count as finished too, so progress still reaches 1.
    report(1.0f);
}

std::vector<NavMeshBakeResult> NavMeshBakeJob::Wait() {
    if (_thread.joinable()) _thread.join();
    // The error with the lowest index is thrown, and the results of types that succeeded are then
    // not returned.
    for (const std::exception_ptr& error : _errors)
        if (error) std::rethrow_exception(error);
    return std::move(_results);
}

}  // namespace engine
