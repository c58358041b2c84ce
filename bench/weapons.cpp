// Shooting into a crowd: cost and allocations of one shot, of a second of steady fire spread
// over frames, and of one rocket blast, once the pools are warm.

#include "support/CountingAllocator.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Movement/Stun.h"
#include "Plugins/App/Factories/Pool.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/ExplosiveProjectile.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/App/Weapons/Settings/WeaponContent.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"

#include "Engine/Content/AssetRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

#include <benchmark/benchmark.h>

#include <limits>

namespace {

constexpr int kCrowd = 300;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kShotsPerFrame = 17;  // about 1,000 a second at 60 frames a second

engine::GameObject& Person(engine::World& world, const char* name, const glm::vec3& position,
                           game::Team team) {
    engine::GameObject& person = world.CreateGameObject(name);
    person.GetTransform().SetPosition(position);
    // Kinematic bodies are not moved by forces or contacts, so the crowd keeps its grid through
    // any number of shots and blasts.
    person.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
    auto& capsule = person.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    // Half of the 1.8 height, which puts the bottom of the capsule at the object's origin.
    capsule.SetCenter({0.0f, 0.9f, 0.0f});
    auto& character = person.AddComponent<game::Character>();
    character.SetInitialTeam(team);
    person.AddComponent<game::Stun>();
    return person;
}

// 300 invincible people on a 1.5 m grid in front of one shooter carrying every gun.
struct Crowd {
    // The order matters: content is loaded before the weapon kinds are read from the registry, the
    // rocket template is registered before the pool names it, and the pool exists before the
    // shooter's settings point to it.
    Crowd() {
        game::WeaponContent::Register(registry);
        registry.LoadAll(MM_CONTENT_DIR);
        world.Templates().Register("Rocket", [](engine::World& w) -> engine::GameObject& {
            engine::GameObject& rocket = w.CreateGameObject("Rocket");
            rocket.AddComponent<engine::Rigidbody>().SetUseGravity(false);
            rocket.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
            rocket.AddComponent<game::ExplosiveProjectile>(4.0f).Radius = 6.0f;
            return rocket;
        });
        engine::GameObject& holder = world.CreateGameObject("Rockets");
        // Switched off while the pool is given its template and capacity, and on again once both
        // are set.
        holder.SetActive(false);
        rockets = &holder.AddComponent<game::factories::Pool<game::Bullet>>();
        rockets->SetTemplate("Rocket");
        rockets->SetInitialCapacity(8);
        holder.SetActive(true);

        for (int i = 0; i < kCrowd; ++i) {
            // Twenty rows of fifteen, x from -10.5 to 10.5 and z from 6 to 34.5. Person 20 stands
            // at x = 5 * 1.5 - 10.5 = -3, z = 7.5.
            const glm::vec3 position{(i % 15) * 1.5f - 10.5f, 0.0f, 6.0f + (i / 15) * 1.5f};
            Person(world, "Pedestrian", position, game::Team::None)
                .GetComponent<game::Character>()
                ->SetInvincible(true);
        }
        const game::WeaponKinds kinds = game::WeaponKinds::Load(registry);
        world.Instantiate([&](engine::World&) -> engine::GameObject& {
            engine::GameObject& shooter = Person(world, "Shooter", {0, 0, 0}, game::Team::Ally);
            game::WeaponLoadoutSettings settings{
                .kinds = kinds,
                .defaultProjectiles = {{kinds.fists, 0}, {kinds.machineGun, 100}, {kinds.shotgun, 100}}};
            // The shooter's arsenal and RocketBlast draw on the same pool.
            settings.rockets = rockets;
            arsenal = &game::WeaponLoadout::Arm(shooter, settings);
            return shooter;
        });
        for (int i = 0; i < 10; ++i) world.RunFrame(kFrame);
    }

    // Every gun benchmark calls this first, because they share one shooter and an earlier run may
    // have left another weapon in hand. An index whose weapon is not a Gun makes the reference
    // cast throw std::bad_cast.
    game::Gun& Equip(int index) {
        arsenal->SetEquippedWeaponIndex(index);
        auto& gun = dynamic_cast<game::Gun&>(arsenal->EquippedWeapon());
        // About 1.07 billion bullets, so the clip does not run dry during a measurement; half the
        // maximum leaves room for additions without overflow.
        gun.SetBulletsInClip(std::numeric_limits<int>::max() / 2);
        return gun;
    }

    // Members are built in this order and destroyed in reverse: physics needs the world, and the
    // registry outlives both.
    engine::AssetRegistry registry;
    engine::World world;
    engine::PhysicsWorld physics{world};
    game::factories::Pool<game::Bullet>* rockets = nullptr;
    game::CharacterArsenal* arsenal = nullptr;
};

Crowd& TheCrowd() {
    // Built on first use and then shared by all the benchmarks, so the costly setup runs once and
    // state carries over from one to the next.
    static Crowd crowd;
    return crowd;
}

void MachineGunShot(benchmark::State& state) {
    game::Gun& gun = TheCrowd().Equip(game::WeaponLoadout::kMachineGunIndex);
    static int hits = 0;
    // The library may call this function several times while it settles on an iteration count. A
    // static subscription is made once, so a hit is not counted twice.
    static const engine::SubscriptionId counting =
        gun.Hit().Subscribe([](game::Gun&, const engine::RaycastHit&) { ++hits; });
    gun.Use();
    // Cleared after the untimed first shot, so the average covers timed shots only.
    hits = 0;
    bench::AllocationCounter counter(state);
    for (auto _ : state) gun.Use();
    state.counters["hits_per_shot"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
    benchmark::DoNotOptimize(counting);
}

void ShotgunShot(benchmark::State& state) {
    game::Gun& gun = TheCrowd().Equip(game::WeaponLoadout::kShotgunIndex);
    gun.Use();
    bench::AllocationCounter counter(state);
    for (auto _ : state) gun.Use();
}

// One frame of steady fire: 17 shots, the physics steps and every per-frame hook of 301 people.
void ShootingFrame(benchmark::State& state) {
    Crowd& crowd = TheCrowd();
    game::Gun& gun = crowd.Equip(game::WeaponLoadout::kMachineGunIndex);
    // Takes any work that follows the weapon change out of the timed frames.
    crowd.world.RunFrame(kFrame);
    bench::AllocationCounter counter(state);
    for (auto _ : state) {
        for (int i = 0; i < kShotsPerFrame; ++i) gun.Use();
        crowd.world.RunFrame(kFrame);
    }
    // 17 shots in a sixtieth of a second come to 1020 a second.
    state.counters["shots_per_second"] = kShotsPerFrame / kFrame;
}

// A rocket from the warm pool going off in the middle of the crowd: overlap, damage, push, back.
void RocketBlast(benchmark::State& state) {
    Crowd& crowd = TheCrowd();
    // With a radius of 6 the blast spans z from 9 to 21, inside the rows that run from 6 to 34.5.
    const glm::vec3 centre{0.0f, 1.0f, 15.0f};
    int hit = 0;
    {
        game::Bullet& warm = *crowd.rockets->Create(centre, glm::quat(1, 0, 0, 0));
        warm.StartMovingAlong(glm::vec3(0.0f));
        warm.Destroy();
    }
    bench::AllocationCounter counter(state);
    for (auto _ : state) {
        // The pool hands out Bullet references. The unchecked cast holds because the "Rocket"
        // template puts an ExplosiveProjectile on the object; change that template and this must
        // change too.
        auto& rocket =
            static_cast<game::ExplosiveProjectile&>(*crowd.rockets->Create(centre, glm::quat(1, 0, 0, 0)));
        rocket.Damage = 100.0f;
        rocket.StartMovingAlong(glm::vec3(0.0f));
        // Ends the rocket's flight within the same pass, so that iterations do not pile up live
        // rockets.
        rocket.Destroy();
        ++hit;
    }
    benchmark::DoNotOptimize(hit);
}

BENCHMARK(MachineGunShot);
BENCHMARK(ShotgunShot);
BENCHMARK(ShootingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(RocketBlast)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
