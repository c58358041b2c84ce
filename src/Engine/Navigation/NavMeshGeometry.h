#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Static triangles to bake, each with an area index (0 = not walkable).
struct NavMeshGeometry {
    std::vector<float> Vertices;      // x, y, z per vertex
    std::vector<int> Triangles;       // three vertex indices per triangle
    std::vector<std::uint8_t> Areas;  // one per triangle

    int VertexCount() const { return static_cast<int>(Vertices.size() / 3); }
    int TriangleCount() const { return static_cast<int>(Areas.size()); }
    // Throws an argument error when sizes or indices do not fit together.
    void Validate() const;
};

}  // namespace engine
