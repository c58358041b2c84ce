/*
 * Sets up a world with flat ground for tests to derive from, and puts armed, animated people into
 * it on request. The constructor registers the layers and the person template. Spawn later fetches
 * that template by name, adds body, weapons and animation to it, and lets the result settle for a
 * few frames. The world, event bus and weapon configs are shared by the people a test spawns, and
 * stepping the world moves them all on together. The static finders then reach into a spawned
 * person for the part a test wants to drive or check.
 */
#pragma once

#include "Plugins/App/Animations/CharacterIK.h"
#include "Plugins/App/Animations/Templates/CharacterAnimationKit.h"
#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Movement/CharacterMovement.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyedEventBus.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/App/Vehicles/Templates/CarUserKit.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Fists.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/App/Weapons/IWeaponHandle.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

#include "Engine/Animation/AnimationSubsystem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Util/Random.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace animation_test {

// Damage, cooldown, range and maximum ammo are the same for any gun made here, so the fixture's
// pistol and rifle differ just in id, clip size and reload type.
inline game::GunConfig MakeGun(const std::string& id, int clip, float reload, float reloadType) {
    game::GunConfig config;
    config.SetId(id);
    config.SetDamage({10.0f});
    config.SetCooldown({0.25f});
    config.SetMaxDistance({30.0f});
    config.SetClipSize({clip});
    config.SetMaxAmmo({100});
    config.SetReloadDuration(reload);
    config.SetReloadType(reloadType);
    return config;
}

// People from the shared template with an animated body, a pistol (one grip), a rifle (two
// grips) and the animation kit, on a flat ground; frames of 0.125 s, exact in binary, with their
// physics steps.
class AnimatedPersonTest : public testing::Test {
protected:
    // Eight frames make exactly 1 s, so tests can count frames and compare times without rounding.
    static constexpr float kFrame = 0.125f;
    static constexpr int kPistol = game::WeaponLoadout::kPistolIndex;
    static constexpr int kRifle = game::WeaponLoadout::kRifleIndex;

    // The rethrow flag, the random state and the layers are set through static calls, not on this
    // world. The fixed seed makes runs repeatable.
    AnimatedPersonTest() {
        engine::World::SetRethrowExceptions(true);
        engine::Random::InitState(11);
        game::RegisterGameLayers();
        engine::GameObject& ground = world.CreateGameObject("Ground");
        ground.SetLayer(game::LayerIndex(game::GameLayer::Ground));
        // The box is 1 high and centred on the object, so its top face lies at y = 0, the height
        // Spawn uses by default.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({200, 1, 200});
        fists.SetId("fists");
        fists.SetDamage({15.0f});
        fists.SetCooldown({1.0f});
        game::PersonTemplate::Register(world, {}, bus);
    }
    // Puts back the static settings, so the next test in the process does not inherit them.
    ~AnimatedPersonTest() override {
        engine::World::SetRethrowExceptions(false);
        engine::Physics::ResetLayers();
    }

    // extra adds test parts to the person before its copy is created.
    engine::GameObject& Spawn(glm::vec3 at = {0, 0, 0}, bool usesCars = false,
                              const std::function<void(engine::GameObject&)>& extra = {}) {
        engine::GameObject& person = world.Instantiate([&](engine::World& w) -> engine::GameObject& {
            engine::GameObject& built = w.Templates().Get(game::PersonTemplate::kName)(w);
            game::CharacterAnimationKit::AddBody(built, game::HumanoidRole::Pedestrian, {});
            // The kinds point at the fixture's own configs, so people spawned in one test share
            // them. Each gun gets 50 projectiles, half its maximum of 100.
            game::WeaponLoadoutSettings loadout{
                .kinds = {.fists = &fists, .pistol = &pistol, .rifle = &rifle},
                .defaultProjectiles = {{&fists, 0}, {&pistol, 50}, {&rifle, 50}}};
            game::WeaponLoadout::Arm(built, loadout);
            if (usesCars) game::CarUserKit::Add(built, {}, bus);
            if (extra) extra(built);
            // Goes last, so the weapons, car parts and test extras are already on the person when
            // the kit is added.
            game::CharacterAnimationKit::Add(built, kit);
            return built;
        });
        person.GetTransform().SetPosition(at);
        // Two frames pass for the whole world: people spawned earlier move on as well, and parts
        // added through extra have already lived through them when Spawn returns.
        Run(0.25f);  // settle on the ground
        return person;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(kFrame);
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.3 s is 2.4 frames and runs 2, 0.35
    // s is 2.8 and runs 3.
    void Run(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }

    // Like the finders below, dereferences what it finds, so the person must carry the part.
    static engine::Animator& AnimatorOf(const engine::GameObject& person) {
        return *person.GetComponentInChildren<engine::Animator>();
    }
    static game::CharacterIK& IKOf(const engine::GameObject& person) {
        return *person.GetComponentInChildren<game::CharacterIK>();
    }
    static game::CharacterArsenal& ArsenalOf(const engine::GameObject& person) {
        return *person.GetComponent<game::CharacterArsenal>();
    }
    static game::Character& CharacterOf(const engine::GameObject& person) {
        return *person.GetComponent<game::Character>();
    }
    // Passing true takes in inactive children, so the fists are found while switched off.
    static game::Fists& FistsOf(const engine::GameObject& person) {
        return *person.GetComponentInChildren<game::Fists>(true);
    }
    static game::Gun& GunOf(const engine::GameObject& person, int index) {
        // An index outside the arsenal throws, and so does one that holds something other than a
        // gun, such as the fists.
        return dynamic_cast<game::Gun&>(*ArsenalOf(person).Weapons().at(static_cast<std::size_t>(index)));
    }
    static engine::Transform& Bone(const engine::GameObject& person, engine::HumanBone bone) {
        return *AnimatorOf(person).GetBoneTransform(bone);
    }
    static bool InBaseState(const engine::GameObject& person, const char* state) {
        return AnimatorOf(person).IsInState(0, state);
    }

    game::DangerEventBus bus;  // outlives the world
    game::HittableDestroyedEventBus destroyedBus;
    // Declared before the physics and animation systems, which are built on it and are therefore
    // destroyed first.
    engine::World world;
    engine::PhysicsWorld physics{world};
    engine::AnimationSubsystem animation{world};
    game::WeaponConfig fists;
    game::GunConfig pistol = MakeGun("pistol", 5, 2.0f, 1.0f);
    game::GunConfig rifle = MakeGun("rifle", 4, 2.0f, 2.0f);
    // Read when a person is built, so a test changes it before calling Spawn.
    game::CharacterAnimationSettings kit;
};

}  // namespace animation_test
