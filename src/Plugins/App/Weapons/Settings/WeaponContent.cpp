/*
 * Registers the two config types with the asset registry and looks a weapon kind up by id across
 * both.
 */
#include "Plugins/App/Weapons/Settings/WeaponContent.h"

#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

#include "Engine/Content/AssetRegistry.h"
#include "Engine/Core/Errors.h"

#include <string>

namespace game {

void WeaponContent::Register(engine::AssetRegistry& registry) {
    registry.RegisterType<GunConfig>("GunConfig", std::string(kGunsFolder), &GunConfig::Read);
    registry.RegisterType<WeaponConfig>("WeaponConfig", std::string(kMeleeFolder), &WeaponConfig::Read);
}

const WeaponConfig& WeaponContent::Get(const engine::AssetRegistry& registry, std::string_view id) {
    // Guns are tried first, so an id known to both types yields the gun. The caller gets a plain
    // reference, which keeps no hold on the asset.
    if (auto gun = registry.Find<GunConfig>(id)) return *gun;
    if (auto weapon = registry.Find<WeaponConfig>(id)) return *weapon;
    throw engine::ArgumentException("No weapon kind with id '" + std::string(id) + "'.", "id");
}

}  // namespace game
