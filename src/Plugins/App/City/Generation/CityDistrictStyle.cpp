/*
 * Holds a fixed table of building styles and picks one by district index, wrapping round when
 * there are more districts than styles.
 */
#include "Plugins/App/City/Generation/CityDistrictStyle.h"

#include <cstddef>

namespace game {

namespace {

// Palette: 0 sandstone, 1 brick, 2 concrete, 3 cream, 4 glass blue, 5 terracotta, 6 slate, 7 ochre.
constexpr std::array<CityDistrictStyle, 4> kStyles{{
    {.LowShare = 0.45f, .HighShare = 1.0f, .Facades = {4, 6, 2}, .ShopFronts = true, .Parapets = true},
    {.LowShare = 0.0f, .HighShare = 0.3f, .Facades = {1, 5, 2}, .RoofTanks = true},
    {.LowShare = 0.0f, .HighShare = 0.35f, .Facades = {3, 7, 1}, .ShopFronts = true, .Parapets = true},
    {.LowShare = 0.2f, .HighShare = 0.7f, .Facades = {0, 3, 4}, .ShopFronts = true, .RoofTanks = true},
}};

}  // namespace

const CityDistrictStyle& CityDistrictStyleOf(int district) {
    const std::size_t count = kStyles.size();
    // Negative indices are raised to 0 before the cast, which would otherwise make them huge; with
    // four styles, district 5 gets style 1.
    return kStyles[static_cast<std::size_t>(district < 0 ? 0 : district) % count];
}

}  // namespace game
