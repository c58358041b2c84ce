/*
 * Gives weapon tests a small physics world with weapon tables set in code, so their numbers don't
 * depend on the game's content. A test first adjusts the fixture's fields and makes the rocket
 * pool if it needs one, then arms a person, whose loadout takes those values at that moment. After
 * that it steps the world frame by frame and inspects the weapons through the arsenal.
 */
#pragma once

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Movement/Stun.h"
#include "Plugins/App/Factories/Pool.h"
#include "Plugins/App/Movement/IStunProvider.h"
#include "Plugins/App/Weapons/Bullet.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/ExplosiveProjectile.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Util/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace weapons_test {

// A stun the test switches by hand.
class ManualStun final : public engine::Component, public game::IStunProvider {
public:
    bool stunned = false;
    bool IsActive() const override { return stunned; }
    // Clears the flag, so a stun switched on before this runs is lost.
    void Initialize() override { stunned = false; }
};

// Each table gets a single row, and levels past a table repeat its last row, so a gun made here
// has the same damage at level 0 and at level 3.
inline game::GunConfig MakeGun(const std::string& id, float damage, float cooldown, float maxDistance,
                               int clip, int maxAmmo, float reload) {
    game::GunConfig config;
    config.SetId(id);
    config.SetDamage({damage});
    config.SetCooldown({cooldown});
    config.SetMaxDistance({maxDistance});
    config.SetClipSize({clip});
    config.SetMaxAmmo({maxAmmo});
    config.SetReloadDuration(reload);
    config.SetBulletSpeed(20.0f);
    return config;
}

// A world with physics and a hand-made set of weapon kinds. Frames are 0.125 s, exact in binary,
// so times add up exactly.
class WeaponsTest : public ::testing::Test {
protected:
    // A 0.5 s cooldown is exactly 4 frames, and the machine gun's 0.125 s is exactly one.
    static constexpr float kFrame = 0.125f;

    WeaponsTest() {
        // These three calls change static state shared by all tests in the process. The fixed seed
        // makes random results repeat from run to run.
        engine::World::SetRethrowExceptions(true);
        engine::Physics::ResetLayers();
        engine::Random::InitState(7);
        fists.SetId("fists");
        fists.SetDamage({15.0f});
        fists.SetCooldown({1.0f});
        // Holds the addresses of the fixture's own configs, in the field order of WeaponKinds. The
        // guns share one type, so swapping two of them would still compile.
        kinds = {&fists, &pistol, &rifle, &machineGun, &shotgun, &rocketLauncher};
    }
    ~WeaponsTest() override {
        // Runs before the members are destroyed, so the world is torn down with rethrowing already
        // off.
        engine::World::SetRethrowExceptions(false);
        engine::Physics::ResetLayers();
    }

    // A person standing still (kinematic capsule) at position, facing +Z.
    engine::GameObject& Person(const std::string& name, const glm::vec3& position, game::Team team,
                               ManualStun** stun = nullptr) {
        engine::GameObject& person = world.CreateGameObject(name);
        person.GetTransform().SetPosition(position);
        auto& body = person.AddComponent<engine::Rigidbody>();
        body.SetIsKinematic(true);
        auto& capsule = person.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.3f);
        capsule.SetHeight(1.8f);
        // Half the height, so the capsule spans 0 to 1.8 above the position, which is therefore at
        // the feet.
        capsule.SetCenter({0.0f, 0.9f, 0.0f});
        auto& character = person.AddComponent<game::Character>();
        character.SetInitialTeam(team);
        ManualStun& manual = person.AddComponent<ManualStun>();
        // The person keeps ownership of the component; the caller only borrows the pointer to
        // switch the stun later.
        if (stun) *stun = &manual;
        person.AddComponent<game::Stun>();
        return person;
    }

    // A person carrying every kind, built like a template so the arsenal sees all weapons at once.
    game::CharacterArsenal& ArmedPerson(const std::string& name, const glm::vec3& position, game::Team team,
                                        std::vector<game::ProjectileCount> projectiles,
                                        ManualStun** stun = nullptr) {
        game::CharacterArsenal* arsenal = nullptr;
        // The builder captures locals by reference and moves projectiles out, so it must run just
        // once and before Instantiate returns. It also fills in arsenal, which is dereferenced
        // below.
        world.Instantiate([&](engine::World&) -> engine::GameObject& {
            engine::GameObject& person = Person(name, position, team, stun);
            game::WeaponLoadoutSettings settings{.kinds = kinds,
                                                 .defaultProjectiles = std::move(projectiles)};
            // Read at arming time: changing these fields or calling MakeRocketPool afterwards
            // doesn't alter the settings passed here.
            settings.rockets = rockets;
            settings.shotgunPellets = shotgunPellets;
            settings.fistsDamageWindow = fistsDamageWindow;
            settings.fistsUseDelay = 0.5f;
            settings.shotgunSpread = shotgunSpread;
            arsenal = &game::WeaponLoadout::Arm(person, settings);
            return person;
        });
        return *arsenal;
    }

    // A pool of rockets exploding with the given radius.
    void MakeRocketPool(float radius) {
        // The radius is captured by value because the registered builder is kept and runs after
        // this function's parameter is gone.
        world.Templates().Register("Rocket", [radius](engine::World& w) -> engine::GameObject& {
            engine::GameObject& rocket = w.CreateGameObject("Rocket");
            auto& body = rocket.AddComponent<engine::Rigidbody>();
            // Without gravity a rocket keeps its height instead of dropping on the way to its
            // target.
            body.SetUseGravity(false);
            rocket.AddComponent<engine::SphereCollider>().SetRadius(0.1f);
            auto& projectile = rocket.AddComponent<game::ExplosiveProjectile>(3.0f);
            projectile.Radius = radius;
            return rocket;
        });
        engine::GameObject& holder = world.CreateGameObject("Rockets");
        holder.SetActive(false);  // set up before it makes its rockets
        auto& pool = holder.AddComponent<game::factories::Pool<game::Bullet>>();
        pool.SetTemplate("Rocket");
        pool.SetInitialCapacity(2);
        holder.SetActive(true);
        // The same pool under two types: rocketPool lets tests look inside it, while rockets is
        // what the loadout takes as a factory.
        rocketPool = &pool;
        rockets = &pool;
    }

    template <class T>
    static T& WeaponAt(game::CharacterArsenal& arsenal, int index) {
        // A wrong index throws std::out_of_range and a wrong type throws std::bad_cast, so a
        // mistaken lookup doesn't hand back a bad reference.
        return dynamic_cast<T&>(*arsenal.Weapons().at(static_cast<std::size_t>(index)));
    }

    // Frames(8) moves time on by exactly 1 s.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
    }

    // Declared before physics, which is built from it; members are destroyed in reverse, so
    // physics goes first.
    engine::World world;
    engine::PhysicsWorld physics{world};
    game::WeaponConfig fists;
    // Reads as 10 damage, 0.5 s cooldown, range 20, a clip of 5, at most 20 ammo and a 1 s reload.
    game::GunConfig pistol = MakeGun("pistol", 10.0f, 0.5f, 20.0f, 5, 20, 1.0f);
    game::GunConfig rifle = MakeGun("rifle", 40.0f, 1.0f, 60.0f, 4, 20, 2.0f);
    game::GunConfig machineGun = MakeGun("machine_gun", 5.0f, 0.125f, 30.0f, 30, 120, 2.0f);
    game::GunConfig shotgun = MakeGun("shotgun", 60.0f, 1.0f, 10.0f, 6, 24, 2.0f);
    game::GunConfig rocketLauncher = MakeGun("rocket_launcher", 100.0f, 1.0f, 100.0f, 1, 4, 3.0f);
    game::WeaponKinds kinds;
    // Null until MakeRocketPool runs, so a test that fires rockets calls that before ArmedPerson.
    game::factories::Factory<game::Bullet>* rockets = nullptr;
    game::factories::Pool<game::Bullet>* rocketPool = nullptr;
    int shotgunPellets = 8;
    // Both ends are whole multiples of kFrame, 2 and 6 frames, so they fall exactly on frame
    // boundaries.
    glm::vec2 fistsDamageWindow{0.25f, 0.75f};
    float shotgunSpread = 0.06f;
};

}  // namespace weapons_test
