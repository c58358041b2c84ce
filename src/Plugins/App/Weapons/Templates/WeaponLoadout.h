#pragma once

#include "Plugins/App/Factories/Factory.h"
#include "Plugins/App/Weapons/ProjectileCount.h"

#include "Engine/Physics/Physics.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine {
class AssetRegistry;
class GameObject;
}  // namespace engine

namespace game {

class Bullet;
class CharacterArsenal;
class GunConfig;
class WeaponConfig;

// The six kinds every arsenal is built from, by their stable ids.
struct WeaponKinds {
    const WeaponConfig* fists = nullptr;
    const GunConfig* pistol = nullptr;
    const GunConfig* rifle = nullptr;
    const GunConfig* machineGun = nullptr;
    const GunConfig* shotgun = nullptr;
    const GunConfig* rocketLauncher = nullptr;

    // The registry must outlive every character armed with them.
    static WeaponKinds Load(const engine::AssetRegistry& registry);
};

struct WeaponLoadoutSettings {
    WeaponKinds kinds;
    // Kinds owned from the start with their reserves; the fists belong here too.
    std::vector<ProjectileCount> defaultProjectiles;
    int level = 0;
    std::uint32_t castMask = engine::Physics::kAllLayers;
    // Hands out rockets; without it the character carries no launcher.
    factories::Factory<Bullet>* rockets = nullptr;
    float autoSwitchDelay = 0.25f;
    glm::vec2 fistsDamageWindow{0.2f, 0.7f};
    float fistsUseDelay = 0.3f;
    int shotgunPellets = 8;
    float shotgunSpread = 0.06f;
};

// Arms a person being built by a template: a weapon root at the right side (on the humanoid's
// chest bone when it has one, for the hands to hold), fists with two hand triggers, one of each gun
// whose kind is set, the arsenal, a constant level unless the person has a level provider, the not-stunned
// use condition, the switch away from an empty gun and the reload abort on stun.
class WeaponLoadout {
public:
    static constexpr const char* kWeaponRootName = "Weapons";
    static constexpr const char* kMuzzleName = "Muzzle";
    // Weapon order in the arsenal, every kind set.
    static constexpr int kFistsIndex = 0;
    static constexpr int kPistolIndex = 1;
    static constexpr int kRifleIndex = 2;
    static constexpr int kMachineGunIndex = 3;
    static constexpr int kShotgunIndex = 4;
    static constexpr int kRocketLauncherIndex = 5;

    static CharacterArsenal& Arm(engine::GameObject& person, const WeaponLoadoutSettings& settings);
};

}  // namespace game
