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

MeshData MakeMesh(MeshKind kind);

}  // namespace engine
