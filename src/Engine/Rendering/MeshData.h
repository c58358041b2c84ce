#pragma once

#include "Engine/Rendering/MeshKind.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
};

// Triangle list; each triangle (a, b, c) has (b - a) x (c - a) pointing outwards, which in our
// left-handed world looks clockwise on screen (the renderer's front-face rule).
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    // Radius of the sphere around the origin that holds every vertex (for culling).
    float BoundingRadius() const;
};

// Round shapes come in two forms: the fine one for close up, a coarse one with half the segments
// for where a pixel covers more than a facet. Boxes and planes have only one.
enum class MeshDetail : std::int32_t { Fine = 0, Coarse = 1 };
inline constexpr int kMeshDetailCount = 2;

constexpr bool HasCoarseForm(MeshKind kind) {
    return kind == MeshKind::Capsule || kind == MeshKind::Cylinder || kind == MeshKind::Sphere;
}

MeshData MakeMesh(MeshKind kind, MeshDetail detail = MeshDetail::Fine);

}  // namespace engine
