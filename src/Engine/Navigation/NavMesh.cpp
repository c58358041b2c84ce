/*
 * Loads one baked Detour mesh and answers point and path queries on it. A query first turns its
 * filter into Detour's form with ApplyFilter, then snaps its points with FindNearestOnMesh, and
 * only then measures or searches. SamplePosition and CalculatePath both take this route, and
 * AreaAt builds on SamplePosition. They share one query object, whose search state a path search
 * overwrites, so calls must not overlap.
 */
#include "Engine/Navigation/NavMesh.h"

#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavMeshCache.h"

#include <DetourAlloc.h>
#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>
#include <cmath>
#include <cstring>

namespace engine {

// The header hands references out as std::uint32_t to stay free of Detour's headers; 64-bit
// references would lose their upper half there.
static_assert(sizeof(dtPolyRef) == sizeof(std::uint32_t), "polygon references are 32-bit here");

namespace {

constexpr int MaxQueryNodes = 4096;
// Sizes a stack buffer. A longer route is cut off, and since its last polygon is then not the
// target's, CalculatePath reports it as Partial.
constexpr int MaxPathPolys = 1024;
constexpr int MaxPathCorners = 256;

}  // namespace

void ApplyFilter(const NavQueryFilter& filter, dtQueryFilter& out) {
    // The cast keeps the low 16 bits, one per area index. With no exclude flags the mask alone
    // decides, and a mask of 0 lets no polygon through.
    out.setIncludeFlags(static_cast<unsigned short>(filter.AreaMask()));
    out.setExcludeFlags(0);
    for (int area = 0; area < NavMaxAreas; ++area) out.setAreaCost(area, filter.AreaCost(area));
}

bool FindNearestOnMesh(const dtNavMeshQuery& query, const float* point, const float* halfExtents,
                       const dtQueryFilter& filter, std::uint32_t& polyRef, float* nearest) {
    dtPolyRef ref = 0;
    const dtStatus status = query.findNearestPoly(point, halfExtents, &filter, &ref, nearest);
    polyRef = ref;
    if (dtStatusFailed(status) || ref == 0) return false;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(nearest[axis] - point[axis]) > halfExtents[axis]) return false;
    }
    return true;
}

NavMesh::NavMesh(const std::vector<std::uint8_t>& data, NavAgentType agentType)
    : _agentType(std::move(agentType)) {
    if (!LooksLikeNavMeshData(data)) throw ArgumentException("The data is not a navigation mesh.", "data");
    // DT_TILE_FREE_DATA makes the mesh release this block with dtFree, so it has to come from
    // dtAlloc and cannot be the caller's vector.
    auto* copy = static_cast<unsigned char*>(dtAlloc(static_cast<int>(data.size()), DT_ALLOC_PERM));
    std::memcpy(copy, data.data(), data.size());
    _mesh = dtAllocNavMesh();
    if (dtStatusFailed(_mesh->init(copy, static_cast<int>(data.size()), DT_TILE_FREE_DATA))) {
        // A failed init has not taken over the block, and no destructor runs after a throwing
        // constructor, so both are released by hand.
        dtFree(copy);
        dtFreeNavMesh(_mesh);
        throw ArgumentException("The navigation mesh data cannot be loaded.", "data");
    }
    _query = dtAllocNavMeshQuery();
    if (dtStatusFailed(_query->init(_mesh, MaxQueryNodes))) {
        dtFreeNavMeshQuery(_query);
        dtFreeNavMesh(_mesh);
        throw InvalidOperationException("The navigation query cannot be created.");
    }
}

NavMesh::~NavMesh() {
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
}

int NavMesh::PolygonCount() const {
    // The const reference selects Detour's public getTile; the non-const overload is private.
    const dtNavMesh& mesh = *_mesh;
    int count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

bool NavMesh::SamplePosition(glm::vec3 point, NavMeshHit& hit, float maxDistance,
                             std::uint32_t areaMask) const {
    hit = NavMeshHit{};
    // Written as a negation so that NaN is refused too.
    if (!(maxDistance > 0.0f)) return false;
    NavQueryFilter mask;
    mask.SetAreaMask(areaMask);
    dtQueryFilter filter;
    ApplyFilter(mask, filter);
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    const float source[3] = {point.x, point.y, point.z};
    float nearest[3];
    std::uint32_t ref = 0;
    if (!FindNearestOnMesh(*_query, source, extents, filter, ref, nearest)) return false;
    const float distance = dtVdist(source, nearest);
    // The search box reaches past the radius at its corners: with maxDistance 1, a point off by
    // (0.8, 0.8, 0) is inside the box but about 1.13 away.
    if (distance > maxDistance) return false;
    unsigned char area = 0;
    _mesh->getPolyArea(ref, &area);
    hit = {ToVec(nearest), distance, area, true};
    return true;
}

bool NavMesh::CalculatePath(glm::vec3 source, glm::vec3 target, std::uint32_t areaMask,
                            NavMeshPath& path) const {
    NavQueryFilter filter;
    filter.SetAreaMask(areaMask);
    return CalculatePath(source, target, filter, path);
}

bool NavMesh::CalculatePath(glm::vec3 source, glm::vec3 target, const NavQueryFilter& navFilter,
                            NavMeshPath& path) const {
    path.Status = NavPathStatus::Invalid;
    path.Corners.clear();
    dtQueryFilter filter;
    ApplyFilter(navFilter, filter);
    const float start[3] = {source.x, source.y, source.z};
    const float end[3] = {target.x, target.y, target.z};
    float startOnMesh[3], endOnMesh[3];
    std::uint32_t startRef = 0, endRef = 0;
    if (!FindNearestOnMesh(*_query, start, SnapHalfExtents, filter, startRef, startOnMesh) ||
        !FindNearestOnMesh(*_query, end, SnapHalfExtents, filter, endRef, endOnMesh)) {
        return false;
    }
    std::array<dtPolyRef, MaxPathPolys> polys;
    int polyCount = 0;
    const dtStatus status = _query->findPath(startRef, endRef, startOnMesh, endOnMesh, &filter, polys.data(),
                                             &polyCount, MaxPathPolys);
    if (dtStatusFailed(status) || polyCount == 0) return false;
    const bool partial =
        polys[static_cast<std::size_t>(polyCount - 1)] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
    if (partial) {
        // The route stops short of the target, so its end moves to the point of the last reached
        // polygon closest to the requested target. The snapped target lies on a polygon outside
        // this route.
        _query->closestPointOnPoly(polys[static_cast<std::size_t>(polyCount - 1)], end, endOnMesh, nullptr);
    }
    std::array<float, MaxPathCorners * 3> corners;
    int cornerCount = 0;
    _query->findStraightPath(startOnMesh, endOnMesh, polys.data(), polyCount, corners.data(), nullptr,
                             nullptr, &cornerCount, MaxPathCorners);
    path.Corners.reserve(static_cast<std::size_t>(cornerCount));
    for (int i = 0; i < cornerCount; ++i)
        path.Corners.push_back(ToVec(&corners[static_cast<std::size_t>(i) * 3]));
    path.Status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return true;
}

int NavMesh::AreaAt(glm::vec3 point, float maxDistance) const {
    NavMeshHit hit;
    return SamplePosition(point, hit, maxDistance, NavAllAreas) ? hit.Area : NavNotWalkableArea;
}

}  // namespace engine
