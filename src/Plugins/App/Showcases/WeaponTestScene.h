#pragma once

#include "Plugins/App/Factories/ParticleEffectPool.h"
#include "Plugins/App/Factories/Pool.h"

#include <vector>

namespace engine {
class AssetRegistry;
class World;
}  // namespace engine

namespace game {

class Bullet;
class Character;
class CharacterArsenal;
class DangerEventBus;

// A shooting range on the test ground: one armed person at the origin facing +Z, owning every
// kind with reserves, and a row of pedestrians to shoot at between 6 and 30 m; a wall off to the
// side; pools of rockets and explosions. Who pulls the trigger is up to the caller.
struct WeaponTestScene {
    static constexpr const char* kShooterTemplate = "ArmedPerson";

    CharacterArsenal* shooter = nullptr;
    std::vector<Character*> targets;
    factories::Pool<Bullet>* rockets = nullptr;
    factories::ParticleEffectPool* explosions = nullptr;

    // The world needs its physics; the registry (weapon kinds) and the bus outlive the scene.
    static WeaponTestScene Build(engine::World& world, const engine::AssetRegistry& registry,
                                 DangerEventBus& bus);
};

}  // namespace game
