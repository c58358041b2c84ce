#pragma once

#include "Plugins/App/City/Generation/CityModel.h"

#include <vector>

namespace game {

// Lamp posts along both kerbs of every road and trees in the parks' quarters, off their paths.
std::vector<CityProp> PlaceCityFurniture(const CityModel& city);

}  // namespace game
