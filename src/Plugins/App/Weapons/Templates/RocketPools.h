#pragma once

#include "Plugins/App/Factories/ParticleEffectPool.h"
#include "Plugins/App/Factories/Pool.h"

namespace engine {
class World;
}

namespace game {

class Bullet;

// Pooled rockets and the blasts they show: what a rocket launcher needs before it can be armed
// (`WeaponLoadoutSettings::rockets`). Rockets blow up on their first collision or after 4 s.
struct RocketPools {
    static constexpr const char* kRocketTemplate = "Rocket";
    static constexpr const char* kExplosionTemplate = "Explosion";

    factories::Pool<Bullet>* rockets = nullptr;
    factories::ParticleEffectPool* explosions = nullptr;

    // The world needs its physics; registers both templates.
    static RocketPools Build(engine::World& world);
};

}  // namespace game
