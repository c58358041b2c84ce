/*
 * Guards the per-area cost table: a bad index or cost throws before the table is touched.
 */
#include "Engine/Navigation/NavQueryFilter.h"

#include "Engine/Core/Errors.h"

#include <string>

namespace engine {

namespace {

void CheckArea(int area) {
    if (area < 0 || area >= NavMaxAreas) {
        throw ArgumentOutOfRangeException("area", "Area indices run from 0 to 15.", std::to_string(area));
    }
}

}  // namespace

float NavQueryFilter::AreaCost(int area) const {
    CheckArea(area);
    return _costs[static_cast<std::size_t>(area)];
}

void NavQueryFilter::SetAreaCost(int area, float cost) {
    CheckArea(area);
    // Written as a negation so that NaN is refused too; cost < 1.0f would let it through.
    if (!(cost >= 1.0f)) {
        throw ArgumentOutOfRangeException("cost", "Area costs must be at least 1.", std::to_string(cost));
    }
    _costs[static_cast<std::size_t>(area)] = cost;
}

}  // namespace engine
