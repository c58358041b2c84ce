/*
 * Derives lamp posts and trees from the finished roads and parks of a city model. Positions follow
 * fixed spacings, and the variation of trees comes from a hash of their grid position, so no
 * random sequence is used up here.
 */
#include "Plugins/App/City/Generation/CityFurniture.h"

#include "Plugins/App/City/Generation/CityHash.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace game {

namespace {

constexpr float kLampSpacing = 24.0f;
constexpr float kLampSetBack = 0.9f;  // from the kerb line onto the pavement
constexpr float kTreeSpacing = 9.0f;
constexpr float kParkPathClearance = 3.5f;

void AddLamps(std::vector<CityProp>& out, const CityRoad& road) {
    const glm::vec3 span = road.End - road.Start;
    const float length = glm::length(span);
    // A road without length has no direction, and the division below would give NaN.
    if (length <= 0.0f) return;
    const glm::vec3 d = span / length;
    const glm::vec3 right{d.z, 0.0f, -d.x};
    for (float side : {-1.0f, 1.0f}) {
        // Starts half a spacing in: a road 100 long gets lamps at 12, 36, 60 and 84 on each side.
        for (float t = kLampSpacing * 0.5f; t < length; t += kLampSpacing) {
            out.push_back({CityPropKind::LampPost,
                           road.Start + d * t + right * (side * (road.Width * 0.5f + kLampSetBack)), 1.0f});
        }
    }
}

void AddTrees(std::vector<CityProp>& out, const CityPark& park) {
    const CityRect& a = park.Area;
    const glm::vec3 centre = a.Center();
    for (float x = a.MinX + kTreeSpacing * 0.5f; x < a.MaxX; x += kTreeSpacing) {
        for (float z = a.MinZ + kTreeSpacing * 0.5f; z < a.MaxZ; z += kTreeSpacing) {
            // The last hash argument differs for x, z and scale, so the three vary separately.
            const float jx = x + (CityHash(x, z, 1) - 0.5f) * 3.0f;
            const float jz = z + (CityHash(x, z, 2) - 0.5f) * 3.0f;
            // Tested after the shift, so a tree pushed towards a path is dropped too. The cleared
            // cross runs through the park's centre and is 7 wide.
            if (std::abs(jx - centre.x) < kParkPathClearance || std::abs(jz - centre.z) < kParkPathClearance)
                continue;
            out.push_back({CityPropKind::Tree, {jx, 0.0f, jz}, 0.8f + CityHash(x, z, 3) * 0.5f});
        }
    }
}

}  // namespace

std::vector<CityProp> PlaceCityFurniture(const CityModel& city) {
    std::vector<CityProp> props;
    for (const CityRoad& road : city.Roads) AddLamps(props, road);
    for (const CityPark& park : city.Parks) AddTrees(props, park);
    return props;
}

}  // namespace game
