/*
 * Registers a template for the rocket and one for its explosion, and creates a pool for each. A
 * pool knows its template by name only; the builder functions registered here make the actual
 * objects. The explosions come first, because each rocket built is handed their pool to show its
 * blast from.
 */
#include "Plugins/App/Weapons/Templates/RocketPools.h"

#include "Plugins/App/Weapons/ExplosiveProjectile.h"
#include "Plugins/App/Weapons/Visuals/Bullet_OnPreDestroyed_ShowExplosion.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace game {

namespace {

// Pools are set up before they make their first objects, so they start inactive.
template <class PoolType>
PoolType& MakePool(engine::World& world, const char* name, const char* templateName, int capacity) {
    engine::GameObject& holder = world.CreateGameObject(name);
    holder.SetActive(false);
    auto& pool = holder.AddComponent<PoolType>();
    pool.SetTemplate(templateName);
    pool.SetInitialCapacity(capacity);
    // From here on the pool may build objects, so its template has to be registered by now.
    holder.SetActive(true);
    return pool;
}

void RegisterExplosion(engine::World& world) {
    world.Templates().Register(RocketPools::kExplosionTemplate, [](engine::World& w) -> engine::GameObject& {
        engine::GameObject& blast = w.CreateGameObject(RocketPools::kExplosionTemplate);
        auto& particles = blast.AddComponent<engine::ParticleSystem>();
        particles.Duration = 0.3f;
        particles.StartLifetime = 0.3f;
        blast.AddComponent<factories::ParticleEffectPoolObject>();
        blast
            .AddComponent<engine::MeshRenderer>(engine::MeshKind::Sphere, engine::Color{1.0f, 0.5f, 0.1f},
                                                engine::Material::Emissive)
            .SetOffset({0.0f, 0.5f, 0.0f}, glm::quat(1, 0, 0, 0), glm::vec3(3.0f));
        return blast;
    });
}

// The builder keeps a reference to the pool and runs whenever a rocket is made, after this
// function has returned. The pool must therefore live as long as rockets can still be built; a
// local would not do.
void RegisterRocket(engine::World& world, factories::ParticleEffectPool& explosions) {
    world.Templates().Register(
        RocketPools::kRocketTemplate, [&explosions](engine::World& w) -> engine::GameObject& {
            engine::GameObject& rocket = w.CreateGameObject(RocketPools::kRocketTemplate);
            auto& body = rocket.AddComponent<engine::Rigidbody>();
            // Without gravity the rocket holds the straight line that Rpg::LaunchRocket sends it
            // along.
            body.SetUseGravity(false);
            body.SetMass(2.0f);
            rocket.AddComponent<engine::SphereCollider>().SetRadius(0.08f);
            auto& projectile = rocket.AddComponent<ExplosiveProjectile>(4.0f);
            projectile.Radius = 5.0f;
            projectile.ExplosionForce = 400.0f;
            // The quaternion's order is w, x, y, z: the cosine and sine of 45 degrees about X make
            // a quarter turn, which lays the capsule's Y axis along +Z, the direction of flight.
            rocket
                .AddComponent<engine::MeshRenderer>(engine::MeshKind::Capsule,
                                                    engine::Color{0.5f, 0.55f, 0.45f})
                .SetOffset(glm::vec3(0.0f), glm::quat(0.7071068f, 0.7071068f, 0.0f, 0.0f),
                           {0.14f, 0.2f, 0.14f});
            rocket.AddComponent<Bullet_OnPreDestroyed_ShowExplosion>(&explosions);
            return rocket;
        });
}

}  // namespace

RocketPools RocketPools::Build(engine::World& world) {
    RocketPools pools;
    RegisterExplosion(world);
    pools.explosions = &MakePool<factories::ParticleEffectPool>(world, "Explosions", kExplosionTemplate, 4);
    RegisterRocket(world, *pools.explosions);
    pools.rockets = &MakePool<factories::Pool<Bullet>>(world, "Rockets", kRocketTemplate, 4);
    // The pointers are borrowed: both pools are components of objects that were created in the
    // world.
    return pools;
}

}  // namespace game
