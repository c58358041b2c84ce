#pragma once

#include "Engine/Navigation/NavAgentType.h"
#include "Engine/Navigation/NavQueryFilter.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

enum class NavPathStatus : std::int32_t { Complete = 0, Partial = 1, Invalid = 2 };

struct NavMeshHit {
    glm::vec3 Position{0.0f};
    float Distance = 0.0f;
    int Area = NavNotWalkableArea;
    bool Hit = false;
};

struct NavMeshPath {
    NavPathStatus Status = NavPathStatus::Invalid;
    std::vector<glm::vec3> Corners;  // start first, end (or the nearest reachable point) last
};

// One baked mesh of one agent type, with queries for the main thread.
class NavMesh {
public:
    NavMesh(const std::vector<std::uint8_t>& data, NavAgentType agentType);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    const NavAgentType& AgentType() const { return _agentType; }
    int PolygonCount() const;

    // The nearest mesh point within maxDistance (3D) on an area of the mask.
    bool SamplePosition(glm::vec3 point, NavMeshHit& hit, float maxDistance, std::uint32_t areaMask) const;
    // Source and target snap to the mesh within a small box around them;
    // without either the path is invalid and the answer false.
    bool CalculatePath(glm::vec3 source, glm::vec3 target, const NavQueryFilter& filter,
                       NavMeshPath& path) const;
    bool CalculatePath(glm::vec3 source, glm::vec3 target, std::uint32_t areaMask, NavMeshPath& path) const;
    // Area index of the polygon under (or nearest to) a point, NavNotWalkableArea off the mesh.
    int AreaAt(glm::vec3 point, float maxDistance = 1.0f) const;

    // For the agent layer.
    dtNavMesh& Detour() const { return *_mesh; }
    dtNavMeshQuery& Query() const { return *_query; }
    static constexpr float SnapHalfExtents[3] = {2.0f, 4.0f, 2.0f};

private:
    NavAgentType _agentType;
    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
};

// A point as Detour stores it (three floats) as a vector.
inline glm::vec3 ToVec(const float* v) {
    return {v[0], v[1], v[2]};
}

// Detour's view of a filter.
void ApplyFilter(const NavQueryFilter& filter, dtQueryFilter& out);

// findNearestPoly may answer with a point outside the box it was given, or
// with success and no polygon: this keeps only answers inside the box.
bool FindNearestOnMesh(const dtNavMeshQuery& query, const float* point, const float* halfExtents,
                       const dtQueryFilter& filter, std::uint32_t& polyRef, float* nearest);

}  // namespace engine
