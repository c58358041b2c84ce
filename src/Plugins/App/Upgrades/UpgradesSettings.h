#pragma once

#include "Plugins/App/Upgrades/UpgradeEnduranceConfig.h"
#include "Plugins/App/Upgrades/UpgradeMaxAmmoConfig.h"
#include "Plugins/App/Upgrades/UpgradeMaxHealthConfig.h"

#include <filesystem>

namespace game {

// The designer data of the health, endurance and ammunition upgrades
// (content/upgrades/upgrades.json); the weapon kinds price their own levels.
struct UpgradesSettings {
    UpgradeMaxHealthConfig health;
    UpgradeEnduranceConfig endurance;
    UpgradeMaxAmmoConfig ammo;

    // Throws engine::ContentError naming the file and field.
    static UpgradesSettings Load(const std::filesystem::path& file);
};

}  // namespace game
