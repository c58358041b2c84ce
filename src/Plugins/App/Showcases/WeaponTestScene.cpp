/*
 * Assembles a shooting range and returns pointers to the parts a caller works with. The shooter
 * comes from a template that makes an ordinary person, puts him on a team and arms him, while the
 * targets are plain persons. The steps depend on each other: the person template and the rocket
 * pools come first, then the weapon settings, then the shooter.
 */
#include "Plugins/App/Showcases/WeaponTestScene.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Templates/PersonSettings.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/Characters/Templates/TestGround.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/GunConfig.h"
#include "Plugins/App/Weapons/Templates/RocketPools.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace game {

namespace {

void RegisterShooter(engine::World& world, const WeaponLoadoutSettings& settings) {
    // The settings are captured by value, because the registered template can run after this
    // function has returned.
    world.Templates().Register(WeaponTestScene::kShooterTemplate,
                               [settings](engine::World& w) -> engine::GameObject& {
                                   // Looked up when the template runs, so the person template must
                                   // be registered by then.
                                   engine::GameObject& person = w.Templates().Get(PersonTemplate::kName)(w);
                                   person.GetComponent<Character>()->SetInitialTeam(Team::Ally);
                                   WeaponLoadout::Arm(person, settings);
                                   return person;
                               });
}

}  // namespace

WeaponTestScene WeaponTestScene::Build(engine::World& world, const engine::AssetRegistry& registry,
                                       DangerEventBus& bus) {
    WeaponTestScene scene;
    TestGround::Build(world);
    PersonTemplate::Register(world, PersonSettings{}, bus);
    const RocketPools pools = RocketPools::Build(world);
    scene.rockets = pools.rockets;
    scene.explosions = pools.explosions;

    const WeaponKinds kinds = WeaponKinds::Load(registry);
    WeaponLoadoutSettings settings{.kinds = kinds,
                                   .defaultProjectiles = {{kinds.fists, 0},
                                                          {kinds.pistol, 60},
                                                          {kinds.rifle, 30},
                                                          {kinds.machineGun, 150},
                                                          {kinds.shotgun, 24},
                                                          {kinds.rocketLauncher, 4}}};
    // Has to be set before RegisterShooter, which copies the settings; a later change would not
    // reach the shooter.
    settings.rockets = scene.rockets;
    RegisterShooter(world, settings);
    engine::GameObject& shooter = world.Instantiate(kShooterTemplate);
    scene.shooter = shooter.GetComponent<CharacterArsenal>();

    constexpr glm::vec3 kTargets[] = {
        {0.6f, 0, 6}, {-1.5f, 0, 10}, {1.0f, 0, 15}, {-0.5f, 0, 22}, {1.8f, 0, 30}};
    for (const glm::vec3& position : kTargets) {
        engine::GameObject& target = world.Instantiate(PersonTemplate::kName);
        // With w = 0 and y = 1 this is a half turn about Y, which takes +Z to -Z.
        target.GetTransform().SetPositionAndRotation(position, glm::quat(0, 0, 1, 0));  // facing the shooter
        scene.targets.push_back(target.GetComponent<Character>());
    }
    engine::GameObject& wall = world.CreateGameObject("RangeWall");
    // Centred at 1.5 with a height of 3, the wall stands on y = 0 and spans z from 8 to 20.
    // Collider and mesh repeat the same size, so change them together to keep shots landing on
    // what is seen.
    wall.GetTransform().SetPosition({-6.0f, 1.5f, 14.0f});
    wall.AddComponent<engine::BoxCollider>().SetSize({0.5f, 3.0f, 12.0f});
    wall.AddComponent<engine::MeshRenderer>(engine::MeshKind::Box, engine::Color{0.55f, 0.5f, 0.45f})
        .SetOffset(glm::vec3(0.0f), glm::quat(1, 0, 0, 0), {0.5f, 3.0f, 12.0f});
    return scene;
}

}  // namespace game
