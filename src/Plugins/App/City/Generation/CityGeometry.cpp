#include "Plugins/App/City/Generation/CityGeometry.h"

namespace game {

namespace {

// Quad a-b-c-d as two triangles (a, b, c) and (a, c, d).
void AddQuad(CityGeometry& out, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d, CitySurface surface) {
    const auto base = static_cast<std::uint32_t>(out.Vertices.size());
    out.Vertices.insert(out.Vertices.end(), {a, b, c, d});
    out.Indices.insert(out.Indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    out.Surfaces.insert(out.Surfaces.end(), {surface, surface});
}

// Upward-facing rectangle at height y.
void AddFlat(CityGeometry& out, const CityRect& r, float y, CitySurface surface) {
    AddQuad(out, {r.MinX, y, r.MinZ}, {r.MinX, y, r.MaxZ}, {r.MaxX, y, r.MaxZ}, {r.MaxX, y, r.MinZ}, surface);
}

void AddBuilding(CityGeometry& out, const CityBuilding& building) {
    const CityRect& f = building.Footprint;
    const float h = building.Height;
    const CitySurface s = CitySurface::Building;
    AddFlat(out, f, h, s);
    // Walls: up one edge, across the top, down the other, wound to face outwards.
    AddQuad(out, {f.MinX, 0, f.MinZ}, {f.MinX, h, f.MinZ}, {f.MaxX, h, f.MinZ}, {f.MaxX, 0, f.MinZ},
            s);  // -Z
    AddQuad(out, {f.MaxX, 0, f.MaxZ}, {f.MaxX, h, f.MaxZ}, {f.MinX, h, f.MaxZ}, {f.MinX, 0, f.MaxZ},
            s);  // +Z
    AddQuad(out, {f.MinX, 0, f.MaxZ}, {f.MinX, h, f.MaxZ}, {f.MinX, h, f.MinZ}, {f.MinX, 0, f.MinZ},
            s);  // -X
    AddQuad(out, {f.MaxX, 0, f.MinZ}, {f.MaxX, h, f.MinZ}, {f.MaxX, h, f.MaxZ}, {f.MaxX, 0, f.MaxZ},
            s);  // +X
}

// Posts and trunks block walking as a box round their foot, as tall as a person and more.
CityBuilding PropObstacle(const CityProp& prop) {
    const float half = prop.Kind == CityPropKind::LampPost ? 0.1f : 0.175f * prop.Size;
    const glm::vec3 at = prop.Position;
    return {{at.x - half, at.z - half, at.x + half, at.z + half}, 2.5f, 0, -1};
}

}  // namespace

CityGeometry BuildCityGeometry(const CityModel& city) {
    CityGeometry out;
    const std::size_t quads = city.Ground.size() + (city.Buildings.size() + city.Props.size()) * 5;
    out.Vertices.reserve(quads * 4);
    out.Indices.reserve(quads * 6);
    out.Surfaces.reserve(quads * 2);
    for (const GroundPatch& patch : city.Ground) AddFlat(out, patch.Area, 0.0f, patch.Surface);
    for (const CityBuilding& building : city.Buildings) AddBuilding(out, building);
    for (const CityProp& prop : city.Props) AddBuilding(out, PropObstacle(prop));
    return out;
}

}  // namespace game
