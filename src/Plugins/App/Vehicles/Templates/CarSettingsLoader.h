#pragma once

#include "Plugins/App/Vehicles/Templates/CarSettings.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class ContentReader;
}

namespace game {

// Absent fields keep their defaults; unknown names, impossible values and a seat list without
// exactly one driver seat are content errors.
CarSettings ReadCarSettings(engine::ContentReader& reader);
CarSettings ParseCarSettings(std::string_view json, std::string displayName = "car.json");
CarSettings LoadCarSettings(const std::filesystem::path& file);
// Every car of content/vehicles, by file name order.
std::vector<CarSettings> LoadAllCarSettings(const std::filesystem::path& folder);

}  // namespace game
