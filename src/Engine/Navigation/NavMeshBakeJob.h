#pragma once

#include "Engine/Navigation/NavAgentType.h"
#include "Engine/Navigation/NavMeshGeometry.h"

#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

struct NavMeshBakeRequest {
    NavMeshGeometry Geometry;
    std::vector<NavAgentType> AgentTypes;
    std::optional<std::filesystem::path> CacheDirectory;  // none: always bake
};

struct NavMeshBakeResult {
    NavAgentType AgentType;
    std::vector<std::uint8_t> Data;
    bool FromCache = false;
};

// Bakes every agent type of the request at the same time, each on a worker
// thread of its own; the frame loop polls Progress and IsDone and then takes
// the results.
class NavMeshBakeJob {
public:
    explicit NavMeshBakeJob(NavMeshBakeRequest request);
    ~NavMeshBakeJob();
    NavMeshBakeJob(const NavMeshBakeJob&) = delete;
    NavMeshBakeJob& operator=(const NavMeshBakeJob&) = delete;

    float Progress() const { return _progress.load(); }
    bool IsDone() const { return _done.load(); }
    // Blocks until the bake ends; rethrows its error. One result per agent type, in order.
    std::vector<NavMeshBakeResult> Wait();

private:
    void Run();
    void BakeOne(std::size_t index);

    NavMeshBakeRequest _request;
    std::vector<NavMeshBakeResult> _results;
    std::vector<std::exception_ptr> _errors;  // by agent type
    std::vector<std::atomic<float>> _shares;  // progress by agent type, 0 to 1
    std::atomic<float> _progress{0.0f};
    std::atomic<bool> _done{false};
    std::thread _thread;
};

}  // namespace engine
