// Armed, animated people with every driver, the IK and its locks: cost and allocations of one
// frame (physics, drivers, animator, chest aim) once they have run a while.

#include "support/CountingAllocator.h"

#include "Plugins/App/Animations/Templates/CharacterAnimationKit.h"
#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/Movement/CharacterMovement.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/App/Vehicles/Templates/CarUserKit.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Fists.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"

#include "Engine/Animation/AnimationSubsystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A crowd that is ready to measure once constructed: people built, armed, sent walking or set to
// punch, and already run past their first frames.
struct AnimatedCrowd {
    explicit AnimatedCrowd(int people) {
        // The layers must be registered before the ground asks for its index below. They are
        // global, so the destructor resets them for the next crowd.
        game::RegisterGameLayers();
        engine::GameObject& ground = world.CreateGameObject("Ground");
        ground.SetLayer(game::LayerIndex(game::GameLayer::Ground));
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        // One unit high and centred at -0.5, so its top lies at y = 0, where the people are
        // placed.
        ground.AddComponent<engine::BoxCollider>().SetSize({400, 1, 400});
        fists.SetId("fists");
        fists.SetCooldown({0.5f});
        rifle.SetId("rifle");
        game::PersonTemplate::Register(world, {}, bus);
        for (int i = 0; i < people; ++i) {
            // The parts are added inside the callback, so the person is complete before it wakes.
            engine::GameObject& person = world.Instantiate([&](engine::World& w) -> engine::GameObject& {
                engine::GameObject& built = w.Templates().Get(game::PersonTemplate::kName)(w);
                game::CharacterAnimationKit::AddBody(built, game::HumanoidRole::Pedestrian, {});
                game::WeaponLoadout::Arm(built, {.kinds = {.fists = &fists, .rifle = &rifle},
                                                 .defaultProjectiles = {{&fists, 0}, {&rifle, 1000}}});
                game::CarUserKit::Add(built, {}, bus);
                game::CharacterAnimationKit::Add(built);
                return built;
            });
            // Rows of 20, three units apart: person 45 stands at x = 15, z = 6.
            person.GetTransform().SetPosition({(i % 20) * 3.0f, 0, (i / 20) * 3.0f});
            // Half walk with a rifle up, half stand and punch.
            if (i % 2 == 0) {
                person.GetComponent<game::CharacterMovement>()->WorldSpaceDirection = {0, 0, 1};
                person.GetComponent<game::CharacterArsenal>()->SetEquippedWeaponIndex(1);
            } else {
                punchers.push_back(person.GetComponentInChildren<game::Fists>(true));
            }
        }
        // 120 frames are two seconds of game time.
        for (int i = 0; i < 120; ++i) Frame();  // past every first-frame gathering
    }
    ~AnimatedCrowd() { engine::Physics::ResetLayers(); }

    // Punches are asked for before the world runs, so they count in the same frame. With a
    // cooldown of 0.5 s a puncher strikes about once in 30 frames, not in each one.
    void Frame() {
        for (game::Fists* fist : punchers)
            if (fist->CanBeUsed()) fist->Use();
        world.RunFrame(kFrame);
    }

    game::DangerEventBus bus;
    engine::World world;
    // Both subsystems are built on the world, so they are declared after it and are destroyed
    // before it.
    engine::PhysicsWorld physics{world};
    engine::AnimationSubsystem animation{world};
    game::WeaponConfig fists;
    game::GunConfig rifle;
    std::vector<game::Fists*> punchers;
};

void AnimatedPeopleFrame(benchmark::State& state) {
    AnimatedCrowd crowd(static_cast<int>(state.range(0)));
    // Created after the crowd, so building it and its 120 warm-up frames stay out of the
    // allocation figures.
    bench::AllocationCounter counter(state);
    for (auto _ : state) crowd.Frame();
    state.counters["people"] = static_cast<double>(state.range(0));
}
// Two sizes, 20 and 100 people, show how the cost grows with the crowd.
BENCHMARK(AnimatedPeopleFrame)->Arg(20)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
