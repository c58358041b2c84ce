#pragma once

#include "Engine/Navigation/NavAreas.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshBaker.h"
#include "Engine/Navigation/NavMeshGeometry.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <memory>

namespace navtest {

// Areas of the little test street.
inline engine::NavAreas StreetAreas() {
    return engine::NavAreas({"Walkable", "Road", "Crossing"});
}
constexpr std::uint8_t Walkable = 1;
constexpr std::uint8_t Road = 2;
constexpr std::uint8_t Crossing = 3;

inline void AddFloor(engine::NavMeshGeometry& g, float x0, float z0, float x1, float z1, std::uint8_t area,
                     float y = 0.0f) {
    const int base = g.VertexCount();
    g.Vertices.insert(g.Vertices.end(), {x0, y, z0, x0, y, z1, x1, y, z1, x1, y, z0});
    g.Triangles.insert(g.Triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    g.Areas.insert(g.Areas.end(), {area, area});
}

// A solid box: roof and four walls, all not walkable.
inline void AddBox(engine::NavMeshGeometry& g, float x0, float z0, float x1, float z1, float height) {
    AddFloor(g, x0, z0, x1, z1, engine::NavNotWalkableArea, height);
    const float corners[4][2] = {{x0, z0}, {x1, z0}, {x1, z1}, {x0, z1}};
    for (int i = 0; i < 4; ++i) {
        const float* a = corners[i];
        const float* b = corners[(i + 1) % 4];
        const int base = g.VertexCount();
        g.Vertices.insert(g.Vertices.end(),
                          {a[0], 0, a[1], a[0], height, a[1], b[0], height, b[1], b[0], 0, b[1]});
        g.Triangles.insert(g.Triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        g.Areas.insert(g.Areas.end(), {engine::NavNotWalkableArea, engine::NavNotWalkableArea});
    }
}

// Two 20 m pavements either side of a 6 m road running along z, with a
// crossing at z 0..4, and a 10 m block on the west pavement (no floor under it).
//
//   x:  0 ........ 20 | 20 .. 26 | 26 ........ 46      z: 0 .. 40
inline engine::NavMeshGeometry Street() {
    engine::NavMeshGeometry g;
    AddFloor(g, 0, 0, 20, 15, Walkable);
    AddFloor(g, 0, 25, 20, 40, Walkable);
    AddFloor(g, 0, 15, 5, 25, Walkable);
    AddFloor(g, 15, 15, 20, 25, Walkable);
    AddBox(g, 5, 15, 15, 25, 6.0f);
    AddFloor(g, 20, 0, 26, 4, Crossing);
    AddFloor(g, 20, 4, 26, 40, Road);
    AddFloor(g, 26, 0, 46, 40, Walkable);
    return g;
}

// The street baked once per test program.
inline const engine::NavMesh& StreetMesh() {
    static const auto mesh =
        std::make_unique<engine::NavMesh>(engine::BakeNavMeshData(Street(), {}), engine::NavAgentType{});
    return *mesh;
}

// Distance on the ground, heights aside.
inline float Horizontal(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace navtest
