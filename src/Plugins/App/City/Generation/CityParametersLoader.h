#pragma once

#include "Plugins/App/City/Generation/CityParameters.h"

#include <filesystem>
#include <string_view>

namespace game {

// Fields named as in CityParameters; absent fields keep their defaults,
// unknown names and wrong types are content errors.
CityParameters ParseCityParameters(std::string_view json);
CityParameters LoadCityParameters(const std::filesystem::path& file);

}  // namespace game
