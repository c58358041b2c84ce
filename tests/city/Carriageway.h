#pragma once

#include "Plugins/App/City/Generation/CityModel.h"

#include <algorithm>

namespace citytest {

// How far a ground point lies inside a patch of road or crossing; 0 off them or on their edge.
inline float DepthIntoCarriageway(const game::CityModel& city, glm::vec3 p) {
    float depth = 0.0f;
    for (const game::GroundPatch& patch : city.Ground) {
        if (patch.Surface != game::CitySurface::Road && patch.Surface != game::CitySurface::Crossing) continue;
        const game::CityRect& r = patch.Area;
        if (!r.Contains(p.x, p.z)) continue;
        depth = std::max(depth, std::min({p.x - r.MinX, r.MaxX - p.x, p.z - r.MinZ, r.MaxZ - p.z}));
    }
    return depth;
}

}  // namespace citytest
