/*
 * Generates the vertices and indices of the primitive shapes around the origin. MakeMesh turns the
 * detail level into a tessellation and picks a builder: flat faces go through AddQuad, while
 * spheres and capsules share one stretched-sphere builder. Each builder winds its triangles to
 * face along the outward normal, so a change to a vertex order has to keep that.
 */
#include "Engine/Rendering/MeshData.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Around the axis of round shapes, and from pole to pole of a sphere.
struct Tessellation {
    int segments;
    // Halved by integer division for the two hemispheres, so it has to be even.
    int rings;
};

constexpr Tessellation TessellationOf(MeshDetail detail) {
    return detail == MeshDetail::Fine ? Tessellation{16, 8} : Tessellation{8, 4};
}

// The corners run around the face, giving triangles a-b-c and a-c-d. All four share one normal, so
// the face shades flat. Indices are shifted past the vertices already there: a second quad starts
// at 4.
void AddQuad(MeshData& mesh, glm::vec3 normal, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const glm::vec3& p : {a, b, c, d}) mesh.vertices.push_back({p, normal});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

MeshData MakeBox() {
    MeshData mesh;
    const float h = 0.5f;
    // Each face wound so that (b - a) x (c - a) points along the outward normal.
    AddQuad(mesh, {0, 0, -1}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});
    AddQuad(mesh, {0, 0, 1}, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});
    AddQuad(mesh, {-1, 0, 0}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});
    AddQuad(mesh, {1, 0, 0}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});
    AddQuad(mesh, {0, 1, 0}, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});
    AddQuad(mesh, {0, -1, 0}, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});
    return mesh;
}

MeshData MakePlane() {
    MeshData mesh;
    // Half the side, giving a 10 by 10 square that faces up only.
    const float h = 5.0f;
    AddQuad(mesh, {0, 1, 0}, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h});
    return mesh;
}

// A sphere of radius `radius` split at the equator, the halves moved apart by `halfGap` along Y:
// halfGap 0 gives a sphere, 0.5 with radius 0.5 gives the 2 m capsule.
MeshData MakeStretchedSphere(float radius, float halfGap, Tessellation tessellation) {
    MeshData mesh;
    const int segments = tessellation.segments;
    const int ringsPerHalf = tessellation.rings / 2;
    // Duplicate the equator ring so each half keeps its own offset.
    for (int half = 0; half < 2; ++half) {
        const float offset = half == 0 ? halfGap : -halfGap;
        for (int ring = 0; ring <= ringsPerHalf; ++ring) {
            // The latitude falls from pole to pole across both halves. With four rings per half,
            // the first gives 90, 67.5, 45, 22.5 and 0 degrees, the second 0 down to -90.
            const float polar = glm::half_pi<float>() *
                                (half == 0 ? 1.0f - float(ring) / ringsPerHalf : -float(ring) / ringsPerHalf);
            // One vertex more than there are segments: the last lies on the first, so the index
            // loop can use a + 1 without wrapping round.
            for (int seg = 0; seg <= segments; ++seg) {
                const float around = glm::two_pi<float>() * float(seg) / segments;
                const glm::vec3 n{std::cos(polar) * std::cos(around), std::sin(polar),
                                  std::cos(polar) * std::sin(around)};
                mesh.vertices.push_back({n * radius + glm::vec3(0, offset, 0), n});
            }
        }
    }
    const int rowLength = segments + 1;
    // Each half has its own equator, so four rings per half make 10 rows. The strip between the
    // two equators is the capsule's straight wall; with halfGap 0 it collapses to triangles
    // without area.
    const int rows = 2 * (ringsPerHalf + 1);
    for (int row = 0; row + 1 < rows; ++row) {
        for (int seg = 0; seg < segments; ++seg) {
            const auto a = std::uint32_t(row * rowLength + seg);
            const auto b = a + 1;
            const auto c = a + std::uint32_t(rowLength);
            const auto d = c + 1;
            for (std::uint32_t i : {a, b, d, a, d, c}) mesh.indices.push_back(i);
        }
    }
    return mesh;
}

MeshData MakeCylinder(Tessellation tessellation) {
    MeshData mesh;
    const int segments = tessellation.segments;
    const float r = 0.5f;
    // Half the height, so the cylinder is 2 units tall like the capsule.
    const float h = 1.0f;
    for (int seg = 0; seg < segments; ++seg) {
        const float a0 = glm::two_pi<float>() * float(seg) / segments;
        const float a1 = glm::two_pi<float>() * float(seg + 1) / segments;
        const glm::vec3 p0{std::cos(a0) * r, 0, std::sin(a0) * r};
        const glm::vec3 p1{std::cos(a1) * r, 0, std::sin(a1) * r};
        // The normal at the middle angle serves the whole quad, so the side shades as flat facets.
        const glm::vec3 side = glm::normalize(glm::vec3(std::cos((a0 + a1) / 2), 0, std::sin((a0 + a1) / 2)));
        AddQuad(mesh, side, p0 + glm::vec3(0, h, 0), p1 + glm::vec3(0, h, 0), p1 - glm::vec3(0, h, 0),
                p0 - glm::vec3(0, h, 0));
        // Each segment adds a wedge to both caps, with its own vertices because the cap normals
        // differ from the side's.
        for (float y : {h, -h}) {
            const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
            const glm::vec3 n{0, y > 0 ? 1.0f : -1.0f, 0};
            mesh.vertices.push_back({{0, y, 0}, n});
            mesh.vertices.push_back({p0 + glm::vec3(0, y, 0), n});
            mesh.vertices.push_back({p1 + glm::vec3(0, y, 0), n});
            // Centre, p0, p1 turns towards -Y, which suits the bottom cap; the top one swaps the
            // last two to face up.
            if (y > 0) {
                for (std::uint32_t i : {0u, 2u, 1u}) mesh.indices.push_back(base + i);
            } else {
                for (std::uint32_t i : {0u, 1u, 2u}) mesh.indices.push_back(base + i);
            }
        }
    }
    return mesh;
}

}  // namespace

// Measured from the origin rather than the middle of the vertices, which suits a sphere centred on
// the model's translation. The box gives the square root of 0.75, about 0.87; an empty mesh gives
// 0.
float MeshData::BoundingRadius() const {
    float radius = 0.0f;
    for (const MeshVertex& v : vertices) radius = std::max(radius, glm::length(v.position));
    return radius;
}

MeshData MakeMesh(MeshKind kind, MeshDetail detail) {
    // Box and plane ignore this, since more quads would not change a flat face.
    const Tessellation tessellation = TessellationOf(detail);
    switch (kind) {
        case MeshKind::Box:
            return MakeBox();
        case MeshKind::Capsule:
            return MakeStretchedSphere(0.5f, 0.5f, tessellation);
        case MeshKind::Cylinder:
            return MakeCylinder(tessellation);
        case MeshKind::Sphere:
            return MakeStretchedSphere(0.5f, 0.0f, tessellation);
        case MeshKind::Plane:
            return MakePlane();
    }
    // Reached by a kind value that matches no case above.
    return MakeBox();
}

}  // namespace engine
