#pragma once

#include "Plugins/App/City/Generation/CityParameters.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class ContentReader;
}

namespace game {

// Fields named as in CityParameters; absent fields keep their defaults.
// Unknown names, wrong types and values that make no city are content errors.
CityParameters ReadCityParameters(engine::ContentReader& reader);
CityParameters ParseCityParameters(std::string_view json, std::string displayName = "city.json");
CityParameters LoadCityParameters(const std::filesystem::path& file);

}  // namespace game
