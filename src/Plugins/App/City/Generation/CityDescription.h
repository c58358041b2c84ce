#pragma once

#include "Plugins/App/City/Generation/CityModel.h"

#include <string>

namespace game {

// A one-line JSON summary: seed, bounds, counts and the districts.
std::string DescribeCity(const CityModel& city);

}  // namespace game
