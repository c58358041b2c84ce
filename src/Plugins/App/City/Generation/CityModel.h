#pragma once

#include "Plugins/App/City/Generation/CityParameters.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

// Axis-aligned rectangle on the ground plane (x, z).
struct CityRect {
    float MinX = 0.0f;
    float MinZ = 0.0f;
    float MaxX = 0.0f;
    float MaxZ = 0.0f;

    float Width() const { return MaxX - MinX; }
    float Depth() const { return MaxZ - MinZ; }
    glm::vec3 Center() const { return {(MinX + MaxX) * 0.5f, 0.0f, (MinZ + MaxZ) * 0.5f}; }
    bool Contains(float x, float z) const { return x >= MinX && x <= MaxX && z >= MinZ && z <= MaxZ; }
    // Squared horizontal distance from a point to the rectangle (0 inside).
    float DistanceSquared(float x, float z) const;
};

enum class CitySurface : std::int32_t { Pavement = 0, Road = 1, Crossing = 2, Park = 3, Building = 4 };

struct GroundPatch {
    CityRect Area;
    CitySurface Surface = CitySurface::Pavement;
};

// One road segment between two junctions, centre line from Start to End.
struct CityRoad {
    glm::vec3 Start{0.0f};
    glm::vec3 End{0.0f};
    float Width = 0.0f;
    int LanesPerDirection = 1;
};

struct CityJunction {
    CityRect Area;
};

struct CityPark {
    CityRect Area;
    int District = 0;
};

struct CityBuilding {
    CityRect Footprint;
    float Height = 0.0f;
    int ColourIndex = 0;
    int District = 0;
};

// Street furniture standing on the ground: lamp posts along the kerbs, trees in the parks.
enum class CityPropKind : std::int32_t { LampPost = 0, Tree = 1 };

struct CityProp {
    CityPropKind Kind = CityPropKind::LampPost;
    glm::vec3 Position{0.0f};  // the foot, on the ground
    float Size = 1.0f;         // trees grow to this scale
};

enum class CityPointKind : std::int32_t {
    Person = 0,
    Vehicle = 1,
    Police = 2,
    Mission = 3,
    Pickup = 4,
    PlayerStart = 5,
};

struct CityPoint {
    CityPointKind Kind = CityPointKind::Person;
    glm::vec3 Position{0.0f};
    float Yaw = 0.0f;  // degrees about +Y, 0 looks along +Z
    int District = 0;
};

struct CityDistrict {
    std::string Name;
    CityRect Bounds;  // between the centre lines of its bounding roads
    // Lane waypoints in driving order; the last one leads back to the first.
    std::vector<glm::vec3> TrafficRing;
    glm::vec3 WalkingAreaCenter{0.0f};
    glm::vec3 WalkingAreaSize{0.0f};
};

struct CityModel {
    CityParameters Parameters;
    CityRect Bounds;
    std::vector<GroundPatch> Ground;  // a partition of Bounds minus the building footprints
    std::vector<CityRoad> Roads;
    std::vector<CityJunction> Junctions;
    std::vector<CityPark> Parks;
    std::vector<CityBuilding> Buildings;
    std::vector<CityProp> Props;
    // Far buildings across the water round the city, seen but never reached.
    std::vector<CityBuilding> Skyline;
    std::vector<CityDistrict> Districts;
    std::vector<CityPoint> Points;

    std::size_t CountPoints(CityPointKind kind) const;
    std::size_t CountGround(CitySurface surface) const;
    const CityPoint& PlayerStart() const;
};

}  // namespace game
