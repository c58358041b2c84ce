/*
 * Copies each building's footprint and height into a box once, then answers overlap queries by
 * testing the boxes in turn. Later changes to the city model are not seen.
 */
#include "Plugins/App/City/CityBuildingOverlap.h"

#include <algorithm>

namespace game {

CityBuildingOverlap::CityBuildingOverlap(const CityModel& city) {
    _boxes.reserve(city.Buildings.size());
    for (const CityBuilding& b : city.Buildings) {
        _boxes.push_back(
            {{b.Footprint.MinX, 0.0f, b.Footprint.MinZ}, {b.Footprint.MaxX, b.Height, b.Footprint.MaxZ}});
    }
}

bool CityBuildingOverlap::OverlapsBox(glm::vec3 center, glm::vec3 halfExtents) const {
    const glm::vec3 min = center - halfExtents, max = center + halfExtents;
    return std::any_of(_boxes.begin(), _boxes.end(), [&](const Box& box) {
        // Strict comparisons mean touching is no overlap: a query starting at x = 10 misses a
        // building ending there.
        return min.x < box.Max.x && box.Min.x < max.x && min.y < box.Max.y && box.Min.y < max.y &&
               min.z < box.Max.z && box.Min.z < max.z;
    });
}

}  // namespace game
