/*
 * Answers questions about a finished city by scanning its lists afresh on each call, so results
 * follow later changes to those lists.
 */
#include "Plugins/App/City/Generation/CityModel.h"

#include "Engine/Core/Errors.h"

#include <algorithm>

namespace game {

float CityRect::DistanceSquared(float x, float z) const {
    // Inside the span 0 wins, outside it the positive difference does: for a span from 2 to 6, x =
    // 9 gives max(-7, 0, 3) = 3.
    const float dx = std::max({MinX - x, 0.0f, x - MaxX});
    const float dz = std::max({MinZ - z, 0.0f, z - MaxZ});
    return dx * dx + dz * dz;
}

std::size_t CityModel::CountPoints(CityPointKind kind) const {
    return static_cast<std::size_t>(
        std::count_if(Points.begin(), Points.end(), [kind](const CityPoint& p) { return p.Kind == kind; }));
}

std::size_t CityModel::CountGround(CitySurface surface) const {
    return static_cast<std::size_t>(std::count_if(
        Ground.begin(), Ground.end(), [surface](const GroundPatch& g) { return g.Surface == surface; }));
}

// The reference points into Points, so growing that list can leave it dangling.
const CityPoint& CityModel::PlayerStart() const {
    for (const CityPoint& point : Points) {
        if (point.Kind == CityPointKind::PlayerStart) return point;
    }
    throw engine::InvalidOperationException("The city has no player start.");
}

}  // namespace game
