#pragma once

#include "Plugins/App/City/Generation/CityModel.h"
#include "Plugins/App/City/Generation/CityParameters.h"

namespace game {

// A street grid of two-way roads around blocks of buildings or parks, cut into
// districts. The same parameters (seed included) always give the same city.
CityModel GenerateCity(const CityParameters& parameters);

}  // namespace game
