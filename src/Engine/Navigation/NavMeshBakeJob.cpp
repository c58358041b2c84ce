#include "Engine/Navigation/NavMeshBakeJob.h"

#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavMeshBaker.h"
#include "Engine/Navigation/NavMeshCache.h"

namespace engine {

NavMeshBakeJob::NavMeshBakeJob(NavMeshBakeRequest request) : _request(std::move(request)) {
    if (_request.AgentTypes.empty())
        throw ArgumentException("Nothing to bake without an agent type.", "AgentTypes");
    _thread = std::thread([this] { Run(); });
}

NavMeshBakeJob::~NavMeshBakeJob() {
    if (_thread.joinable()) _thread.join();
}

void NavMeshBakeJob::Run() {
    try {
        const float share = 1.0f / static_cast<float>(_request.AgentTypes.size());
        for (std::size_t i = 0; i < _request.AgentTypes.size(); ++i) {
            const NavAgentType& agent = _request.AgentTypes[i];
            const float base = share * static_cast<float>(i);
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
                result.Data = BakeNavMeshData(_request.Geometry, agent,
                                              [&](float p) { _progress.store(base + share * p); });
                if (cache) cache->Store(agent.Name, hash, result.Data);
            }
            _results.push_back(std::move(result));
            _progress.store(base + share);
        }
    } catch (...) {
        _error = std::current_exception();
    }
    _done.store(true);
}

std::vector<NavMeshBakeResult> NavMeshBakeJob::Wait() {
    if (_thread.joinable()) _thread.join();
    if (_error) std::rethrow_exception(_error);
    return std::move(_results);
}

}  // namespace engine
