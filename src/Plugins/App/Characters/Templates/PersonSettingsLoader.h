#pragma once

#include "Plugins/App/Characters/Templates/PersonSettings.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class ContentReader;
}

namespace game {

// Absent fields keep their defaults; unknown names and values no person can have are content errors.
PersonSettings ReadPersonSettings(engine::ContentReader& reader);
PersonSettings ParsePersonSettings(std::string_view json, std::string displayName = "person.json");
PersonSettings LoadPersonSettings(const std::filesystem::path& file);

}  // namespace game
