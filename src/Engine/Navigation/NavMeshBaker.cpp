/*
 * Turns a triangle mesh and an agent's measurements into one serialized Detour tile, and hashes
 * those inputs into a cache key. The bake runs the Recast stages in a fixed order, each fed by
 * earlier output: voxel heightfield, span filters, compact heightfield, erosion, regions,
 * contours, polygons, detail mesh. The last two then go to Detour. A failed stage throws through
 * Require, and the owning pointers free whatever was built so far. A setting that the bake reads
 * has to reach the hash as well.
 */
#include "Engine/Navigation/NavMeshBaker.h"

#include "Engine/Core/Errors.h"
#include "Engine/Navigation/NavAreas.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace engine {

namespace {

// Raised whenever the bake steps or their settings change, so old cache files miss.
constexpr std::uint64_t BakeFormatVersion = 1;

// Recast memory has to go back through the free function of its own type; overloading lets one
// deleter serve all five.
struct RecastDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <typename T>
using RecastPtr = std::unique_ptr<T, RecastDeleter>;

// The step name in the message is the only clue to the failed stage, since the Recast context is
// created with its log off.
void Require(bool ok, const char* step) {
    if (!ok) throw InvalidOperationException(std::string("Navigation mesh bake failed: ") + step + ".");
}

class Fnv1a {
public:
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        // XOR comes before the multiply, and the product wraps modulo 2^64; swapping the two would
        // change the keys of existing cache files.
        for (std::size_t i = 0; i < size; ++i) _hash = (_hash ^ bytes[i]) * 1099511628211ULL;
    }
    template <typename T>
    void AddValue(const T& value) {
        // Hashes the raw bytes of the object, so T must have no padding and hold no pointers.
        Add(&value, sizeof(T));
    }
    std::uint64_t Value() const { return _hash; }

private:
    std::uint64_t _hash = 14695981039346656037ULL;
};

}  // namespace

std::vector<std::uint8_t> BakeNavMeshData(const NavMeshGeometry& geometry, const NavAgentType& agent,
                                          const NavBakeProgress& progress) {
    // Comes first because the Recast calls below index these arrays through raw pointers without
    // checking them.
    geometry.Validate();
    const auto report = [&](float value) {
        // An empty std::function throws when called, and the default argument is empty.
        if (progress) progress(value);
    };
    report(0.0f);

    rcConfig cfg{};
    cfg.cs = agent.CellSize;
    cfg.ch = agent.CellHeight;
    cfg.walkableSlopeAngle = agent.MaxSlope;
    // Rounding goes against the agent: height and radius up, climb down. With cells 0.3 wide and
    // 0.2 high, height 1.9 becomes 10 cells (9.5), climb 0.5 becomes 2 (2.5) and radius 0.5
    // becomes 2 (1.67).
    cfg.walkableHeight = static_cast<int>(std::ceil(agent.Height / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(agent.MaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(agent.Radius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region areas count cells, not world units: 64 cells of size 0.25 cover 4 square units, so a
    // finer cell size keeps smaller islands.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    // Detour refuses tiles with more than six vertices per polygon.
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6.0f;
    cfg.detailSampleMaxError = cfg.ch;

    const float* verts = geometry.Vertices.data();
    const int nverts = geometry.VertexCount();
    const int ntris = geometry.TriangleCount();
    // Bounds take in every vertex, even one no triangle uses, so a stray vertex enlarges the grid.
    rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    Require(
        solid && rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch),
        "heightfield");
    // A copy, because the next call overwrites the area of too steep triangles with 0 and the
    // geometry is const.
    std::vector<std::uint8_t> areas = geometry.Areas;
    rcClearUnwalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, geometry.Triangles.data(), ntris,
                               areas.data());
    Require(rcRasterizeTriangles(&ctx, verts, nverts, geometry.Triangles.data(), areas.data(), ntris, *solid,
                                 cfg.walkableClimb),
            "rasterize");
    report(0.25f);

    // The filters must run before the compact heightfield is built, as that keeps only the spans
    // still walkable.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
    Require(chf && rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf),
            "compact heightfield");
    // Nothing below reads the voxel spans, so their memory is released before the later stages
    // allocate.
    solid.reset();
    // Pulls the walkable area in by the agent's radius, so path queries can treat the agent as a
    // point.
    Require(rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf), "erode");
    report(0.4f);

    // The region step floods outward by these distances, so it cannot run without them.
    Require(rcBuildDistanceField(&ctx, *chf), "distance field");
    Require(rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea), "regions");
    report(0.6f);

    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    Require(contours && rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours),
            "contours");
    RecastPtr<rcPolyMesh> mesh(rcAllocPolyMesh());
    Require(mesh && rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh), "polygons");
    report(0.75f);
    RecastPtr<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    // Reads surface heights from the compact heightfield, which therefore has to live until here.
    Require(detail && rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                            *detail),
            "detail mesh");
    report(0.9f);
    // Detour also refuses a mesh without polygons, but would then be reported with the misleading
    // vertex message below.
    if (mesh->npolys == 0) throw InvalidOperationException("Navigation mesh bake found no walkable surface.");

    // Detour filters by flags, not areas: one flag bit per area makes masks work.
    for (int i = 0; i < mesh->npolys; ++i) {
        // Area indices end at 15, so 16 flag bits are enough.
        mesh->flags[i] = static_cast<unsigned short>(NavAreaBit(mesh->areas[i]));
    }

    dtNavMeshCreateParams params{};
    params.verts = mesh->verts;
    params.vertCount = mesh->nverts;
    params.polys = mesh->polys;
    params.polyAreas = mesh->areas;
    params.polyFlags = mesh->flags;
    params.polyCount = mesh->npolys;
    params.nvp = mesh->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // World units here, unlike the cell counts in cfg.
    params.walkableHeight = agent.Height;
    params.walkableRadius = agent.Radius;
    params.walkableClimb = agent.MaxClimb;
    std::memcpy(params.bmin, mesh->bmin, sizeof(params.bmin));
    std::memcpy(params.bmax, mesh->bmax, sizeof(params.bmax));
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    // Detour tiles index vertices with 16 bits, so a very large or finely detailed level can fail
    // here.
    Require(dtCreateNavMeshData(&params, &data, &size), "navigation data (too many vertices?)");
    std::vector<std::uint8_t> bytes(data, data + size);
    // Detour allocated the buffer, so dtFree has to release it, not delete.
    dtFree(data);
    report(1.0f);
    return bytes;
}

std::uint64_t NavMeshBakeHash(const NavMeshGeometry& geometry, const NavAgentType& agent) {
    Fnv1a hash;
    hash.AddValue(BakeFormatVersion);
    hash.Add(geometry.Vertices.data(), geometry.Vertices.size() * sizeof(float));
    hash.Add(geometry.Triangles.data(), geometry.Triangles.size() * sizeof(int));
    hash.Add(geometry.Areas.data(), geometry.Areas.size());
    hash.Add(agent.Name.data(), agent.Name.size());
    // Members are added one by one because hashing the whole struct would take in the string's
    // pointer and any padding.
    for (float value :
         {agent.Radius, agent.Height, agent.MaxClimb, agent.MaxSlope, agent.CellSize, agent.CellHeight}) {
        hash.AddValue(value);
    }
    return hash.Value();
}

}  // namespace engine
