#pragma once

#include <array>

namespace game {

// What the buildings of a district look like: how tall within the city's range, which facade
// colours (palette indices), whether their ground floors are shops and what stands on the roofs.
struct CityDistrictStyle {
    float LowShare = 0.0f;  // of the way from the lowest to the highest building
    float HighShare = 1.0f;
    std::array<int, 3> Facades{0, 1, 2};
    bool ShopFronts = false;
    bool RoofTanks = false;  // water tanks on stilts
    bool Parapets = false;   // a raised rim round the roof
};

// Districts take the styles in turn.
const CityDistrictStyle& CityDistrictStyleOf(int district);

}  // namespace game
