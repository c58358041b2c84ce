#pragma once

#include "Engine/Navigation/NavAreas.h"

#include <array>
#include <cstdint>

namespace engine {

// Which areas a query may use and what walking a metre of each costs. Costs
// below 1 would let the path search overlook cheaper routes, so they are
// refused: to prefer an area, raise the cost of the others.
class NavQueryFilter {
public:
    NavQueryFilter() { _costs.fill(1.0f); }

    std::uint32_t AreaMask() const { return _areaMask; }
    void SetAreaMask(std::uint32_t mask) { _areaMask = mask & NavAllAreas; }
    float AreaCost(int area) const;
    void SetAreaCost(int area, float cost);

private:
    std::uint32_t _areaMask = NavAllAreas;
    std::array<float, NavMaxAreas> _costs;
};

}  // namespace engine
