#include "Plugins/App/City/Visuals/CityVisuals.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {
namespace {

using engine::Color;
using engine::Material;
using engine::MeshKind;
using engine::RenderList;

// Tops of the flat layers, a few centimetres apart so they never fight for depth.
constexpr float kRoadTop = 0.0f;
constexpr float kMarkingTop = 0.012f;
constexpr float kParkTop = 0.02f;
constexpr float kPavementTop = 0.03f;
constexpr float kKerbTop = 0.09f;
constexpr float kGroundThickness = 0.2f;

constexpr float kFloorHeight = 3.5f;
constexpr float kDashLength = 3.0f;
constexpr float kDashGap = 3.0f;
constexpr float kLampSpacing = 24.0f;
constexpr float kTreeSpacing = 9.0f;

glm::mat4 Oriented(glm::vec3 centre, float yawRadians, glm::vec3 size) {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), centre);
    if (yawRadians != 0.0f) m = glm::rotate(m, yawRadians, glm::vec3(0, 1, 0));
    return glm::scale(m, size);
}

void Slab(RenderList& out, const CityRect& r, float top, float thickness, Color color, int layer,
          Material material = Material::Ground) {
    out.Add(MeshKind::Box, material,
            Oriented({(r.MinX + r.MaxX) * 0.5f, top - thickness * 0.5f, (r.MinZ + r.MaxZ) * 0.5f}, 0.0f,
                     {r.Width(), thickness, r.Depth()}),
            color, layer);
}

// A flat strip on the road: `along` metres in the road's direction, `across` wide.
void Strip(RenderList& out, glm::vec3 centre, float yaw, float along, float across, Color color) {
    out.Add(MeshKind::Box, Material::Ground,
            Oriented({centre.x, kMarkingTop - 0.01f, centre.z}, yaw, {across, 0.02f, along}), color,
            kCityDetailLayer);
}

// Stable pseudo-random in [0, 1) from a position, so the same city always looks the same.
float Hash(float x, float z, std::uint32_t salt) {
    std::uint32_t h = static_cast<std::uint32_t>(std::lround(x * 10.0f)) * 73856093u ^
                      static_cast<std::uint32_t>(std::lround(z * 10.0f)) * 19349663u ^ salt * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return float(h & 0xffffu) / 65536.0f;
}

float SurfaceTop(CitySurface surface) {
    switch (surface) {
        case CitySurface::Road:
        case CitySurface::Crossing:
            return kRoadTop;
        case CitySurface::Park:
            return kParkTop;
        case CitySurface::Pavement:
        case CitySurface::Building:
            return kPavementTop;
    }
    return kPavementTop;
}

Color SurfaceColor(CitySurface surface, const CityPalette& palette) {
    switch (surface) {
        case CitySurface::Road:
        case CitySurface::Crossing:
            return palette.Road;
        case CitySurface::Park:
            return palette.Park;
        case CitySurface::Pavement:
        case CitySurface::Building:
            return palette.Pavement;
    }
    return palette.Pavement;
}

void AddDashedLine(RenderList& out, glm::vec3 from, glm::vec3 direction, float length, float yaw,
                   Color color) {
    for (float t = kDashGap * 0.5f; t + kDashLength <= length; t += kDashLength + kDashGap) {
        Strip(out, from + direction * (t + kDashLength * 0.5f), yaw, kDashLength, 0.15f, color);
    }
}

void AddLamp(RenderList& out, glm::vec3 base, const CityPalette& palette) {
    out.Add(MeshKind::Cylinder, Material::Glossy,
            Oriented(base + glm::vec3(0, 2.5f, 0), 0.0f, {0.16f, 2.5f, 0.16f}), palette.LampPost,
            kCityDetailLayer);
    out.Add(MeshKind::Sphere, Material::Emissive,
            Oriented(base + glm::vec3(0, 5.1f, 0), 0.0f, glm::vec3(0.55f)), palette.LampLight,
            kCityDetailLayer);
}

void AddRoad(RenderList& out, const CityRoad& road, const CityParameters& p, const CityPalette& palette) {
    const glm::vec3 span = road.End - road.Start;
    const float length = glm::length(span);
    if (length <= 0.0f) return;
    const glm::vec3 d = span / length;
    const glm::vec3 right{d.z, 0.0f, -d.x};
    const float yaw = std::atan2(d.x, d.z);
    const float half = road.Width * 0.5f;
    const float c = p.CrossingWidth;

    // Zebra crossings at both ends: stripes along the road, spaced across it.
    for (const glm::vec3 crossingCentre : {road.Start + d * (c * 0.5f), road.End - d * (c * 0.5f)}) {
        for (float offset = -half + 0.75f; offset <= half - 0.5f; offset += 1.0f) {
            Strip(out, crossingCentre + right * offset, yaw, c * 0.8f, 0.5f, palette.LaneMarking);
        }
    }
    const glm::vec3 laneStart = road.Start + d * c;
    const float laneLength = length - 2.0f * c;
    if (laneLength <= 0.0f) return;

    // Stop lines, the centre line, dividers between lanes of one direction, solid edge lines.
    Strip(out, laneStart + d * 0.3f - right * (half * 0.5f), yaw, 0.4f, half, palette.LaneMarking);
    Strip(out, road.End - d * (c + 0.3f) + right * (half * 0.5f), yaw, 0.4f, half, palette.LaneMarking);
    AddDashedLine(out, laneStart, d, laneLength, yaw, palette.CentreLine);
    for (int lane = 1; lane < road.LanesPerDirection; ++lane) {
        for (float side : {-1.0f, 1.0f}) {
            AddDashedLine(out, laneStart + right * (side * p.LaneWidth * float(lane)), d, laneLength, yaw,
                          palette.LaneMarking);
        }
    }
    for (float side : {-1.0f, 1.0f}) {
        Strip(out, laneStart + d * (laneLength * 0.5f) + right * (side * (half - 0.35f)), yaw, laneLength,
              0.15f, palette.LaneMarking);
        // Kerb along the pavement edge, with lamps set back from it.
        const glm::vec3 kerb = road.Start + d * (length * 0.5f) + right * (side * (half + 0.15f));
        out.Add(MeshKind::Box, Material::Ground,
                Oriented({kerb.x, kKerbTop - 0.1f, kerb.z}, yaw, {0.3f, 0.2f, length}), palette.Kerb,
                kCityStructureLayer);
        for (float t = kLampSpacing * 0.5f; t < length; t += kLampSpacing) {
            AddLamp(out, road.Start + d * t + right * (side * (half + 0.9f)), palette);
        }
    }
}

void AddPark(RenderList& out, const CityPark& park, const CityPalette& palette) {
    const CityRect& a = park.Area;
    // Two paths crossing in the middle, trees in the four quarters.
    const glm::vec3 centre = a.Center();
    Slab(out, {a.MinX, centre.z - 1.5f, a.MaxX, centre.z + 1.5f}, kParkTop + 0.005f, 0.05f, palette.Pavement,
         kCityDetailLayer);
    Slab(out, {centre.x - 1.5f, a.MinZ, centre.x + 1.5f, a.MaxZ}, kParkTop + 0.005f, 0.05f, palette.Pavement,
         kCityDetailLayer);
    for (float x = a.MinX + kTreeSpacing * 0.5f; x < a.MaxX; x += kTreeSpacing) {
        for (float z = a.MinZ + kTreeSpacing * 0.5f; z < a.MaxZ; z += kTreeSpacing) {
            const float jx = x + (Hash(x, z, 1) - 0.5f) * 3.0f;
            const float jz = z + (Hash(x, z, 2) - 0.5f) * 3.0f;
            if (std::abs(jx - centre.x) < 3.5f || std::abs(jz - centre.z) < 3.5f) continue;
            const float size = 0.8f + Hash(x, z, 3) * 0.5f;
            out.Add(MeshKind::Cylinder, Material::Matte,
                    Oriented({jx, 1.2f * size, jz}, 0.0f, {0.35f * size, 1.2f * size, 0.35f * size}),
                    palette.TreeTrunk, kCityDetailLayer);
            out.Add(MeshKind::Sphere, Material::Matte,
                    Oriented({jx, 3.6f * size, jz}, 0.0f, glm::vec3(3.4f * size)), palette.TreeCrown,
                    kCityDetailLayer);
        }
    }
}

void AddBuilding(RenderList& out, const CityBuilding& building, const CityPalette& palette) {
    const CityRect& f = building.Footprint;
    const float h = building.Height;
    const glm::vec3 centre = f.Center();
    const auto colourIndex =
        static_cast<std::size_t>(std::max(building.ColourIndex, 0)) % palette.Facades.size();
    out.Add(MeshKind::Box, Material::Matte,
            Oriented({centre.x, h * 0.5f, centre.z}, 0.0f, {f.Width(), h, f.Depth()}),
            palette.Facades[colourIndex], kCityStructureLayer);
    Slab(out, {f.MinX + 0.5f, f.MinZ + 0.5f, f.MaxX - 0.5f, f.MaxZ - 0.5f}, h + 0.05f, 0.1f, palette.Roof,
         kCityStructureLayer);
    if (Hash(centre.x, centre.z, 4) < 0.5f) {
        const glm::vec3 unit{centre.x + (Hash(centre.x, centre.z, 5) - 0.5f) * f.Width() * 0.4f, h + 0.8f,
                             centre.z + (Hash(centre.x, centre.z, 6) - 0.5f) * f.Depth() * 0.4f};
        out.Add(MeshKind::Box, Material::Matte, Oriented(unit, 0.0f, {2.5f, 1.6f, 2.0f}), palette.Roof,
                kCityDetailLayer);
    }
    // One glazed band per floor on each side, standing a little proud of the wall.
    const float proud = 0.06f;
    for (float y = 2.2f; y + 1.4f < h - 0.8f; y += kFloorHeight) {
        const float band = y + 0.7f;
        const float wide = f.Width() - 1.6f;
        const float deep = f.Depth() - 1.6f;
        if (wide > 0.0f) {
            for (float z : {f.MinZ - proud * 0.5f, f.MaxZ + proud * 0.5f}) {
                out.Add(MeshKind::Box, Material::Glass,
                        Oriented({centre.x, band, z}, 0.0f, {wide, 1.4f, proud * 2}), palette.Window,
                        kCityDetailLayer);
            }
        }
        if (deep > 0.0f) {
            for (float x : {f.MinX - proud * 0.5f, f.MaxX + proud * 0.5f}) {
                out.Add(MeshKind::Box, Material::Glass,
                        Oriented({x, band, centre.z}, 0.0f, {proud * 2, 1.4f, deep}), palette.Window,
                        kCityDetailLayer);
            }
        }
    }
}

}  // namespace

void BuildCityRenderList(const CityModel& city, const CityPalette& palette, RenderList& out) {
    // Open land around the city, just below the streets, out to where the fog hides the edge.
    const CityRect& b = city.Bounds;
    const float reach = 1500.0f;
    Slab(out, {b.MinX - reach, b.MinZ - reach, b.MaxX + reach, b.MaxZ + reach}, kRoadTop - 0.05f,
         kGroundThickness, palette.Outskirts, kCityStructureLayer);
    for (const GroundPatch& patch : city.Ground) {
        Slab(out, patch.Area, SurfaceTop(patch.Surface), kGroundThickness,
             SurfaceColor(patch.Surface, palette), kCityStructureLayer);
    }
    for (const CityRoad& road : city.Roads) AddRoad(out, road, city.Parameters, palette);
    for (const CityPark& park : city.Parks) AddPark(out, park, palette);
    for (const CityBuilding& building : city.Buildings) AddBuilding(out, building, palette);
}

}  // namespace game
