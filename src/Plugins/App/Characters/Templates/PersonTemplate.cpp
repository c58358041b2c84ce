#include "Plugins/App/Characters/Templates/PersonTemplate.h"

#include "Plugins/App/Characters/Broadcast/CharacterCollisionDetector.h"
#include "Plugins/App/Characters/Broadcast/Character_OnWasHit_BroadcastDanger.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Character_OnDied_DisablePhysics.h"
#include "Plugins/App/Characters/MaxHealthOverrideSlot.h"
#include "Plugins/App/Characters/Movement/CharacterJump.h"
#include "Plugins/App/Characters/Movement/CharacterMovement.h"
#include "Plugins/App/Characters/Movement/Character_WhenStunned_BlockMovement.h"
#include "Plugins/App/Characters/Movement/ConstantSprintDurationProvider.h"
#include "Plugins/App/Characters/Movement/FallDamage.h"
#include "Plugins/App/Characters/Movement/Laying.h"
#include "Plugins/App/Characters/Movement/MovementBlock.h"
#include "Plugins/App/Characters/Movement/RotateRigidbodyTowardsTarget.h"
#include "Plugins/App/Characters/Movement/SprintDurationProviderSlot.h"
#include "Plugins/App/Characters/Movement/Stun.h"
#include "Plugins/App/Characters/Movement/TargetRotationLock_WhenStunned.h"
#include "Plugins/App/Factories/RegisteredObjectSet.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/App/Shared/Updates/Updater.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Rendering/MeshRenderer.h"

namespace game {

namespace {

enum class Providers { Constant, PlayerSlots };
// Controlled: the body walks and turns by the character's own movement. Navigation: whoever builds
// the copy adds the walk (a navigation walker turns the body itself).
enum class Walking { Controlled, Navigation };

engine::GameObject& Build(engine::World& w, const PersonSettings& settings, DangerEventBus& bus,
                          Providers providers, Walking walking = Walking::Controlled) {
    engine::GameObject& person = w.CreateGameObject(PersonTemplate::kName);
    person.SetLayer(LayerIndex(GameLayer::Character));
    engine::GameObject& lookAt = w.CreateGameObject(PersonTemplate::kLookAtName, &person.GetTransform());
    lookAt.GetTransform().SetLocalPosition({0.0f, settings.aimOffset.y, 10.0f});

    auto& body = person.AddComponent<engine::Rigidbody>();
    body.SetMass(settings.mass);
    // Upright always: turning is the rotator's job, falling over nobody's.
    body.SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    // The movement sets the speed itself; ground friction would only eat into it.
    body.SetFriction(0.0f);
    // Frames fall between physics steps; the camera follows people and cars smoothly only if
    // they are drawn between their step poses.
    body.SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    auto& capsule = person.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(settings.capsuleRadius);
    capsule.SetHeight(settings.capsuleHeight);
    capsule.SetCenter({0.0f, settings.capsuleHeight * 0.5f, 0.0f});
    // With its mass at the capsule's centre the body is the capsule itself rather than a compound
    // of one, whose pairs cost more per test and allocate whenever a contact starts.
    body.SetCenterOfMass(capsule.Center());

    // A plain capsule with a nose, so the heading shows.
    const float diameter = 2.0f * settings.capsuleRadius;
    person.AddComponent<engine::MeshRenderer>(engine::MeshKind::Capsule, engine::Color{0.85f, 0.55f, 0.3f})
        .SetOffset(capsule.Center(), engine::kIdentityRotation,
                   {diameter, settings.capsuleHeight * 0.5f, diameter});
    person.AddComponent<engine::MeshRenderer>(engine::MeshKind::Box, engine::Color{0.2f, 0.2f, 0.25f})
        .SetOffset({0.0f, settings.aimOffset.y, settings.capsuleRadius}, engine::kIdentityRotation,
                   glm::vec3(0.12f));

    // Before the character, which takes the first override it finds.
    if (providers == Providers::PlayerSlots) person.AddComponent<MaxHealthOverrideSlot>(settings.maxHealth);
    auto& character = person.AddComponent<Character>();
    character.SetInitialTeam(settings.team);
    character.SetDefaultMaxHealth(settings.maxHealth);
    character.SetPositionOffset(settings.aimOffset);
    // A target for the player's aiming aid and a person the police can find.
    person.AddComponent<factories::JoinObjectSet<Character>>();
    person.AddComponent<Character_OnDied_DisablePhysics>();
    person.AddComponent<Character_OnWasHit_BroadcastDanger>(&bus);
    person.AddComponent<CharacterCollisionDetector>();

    if (providers == Providers::PlayerSlots)
        person.AddComponent<SprintDurationProviderSlot>(settings.sprintDuration);
    else
        person.AddComponent<ConstantSprintDurationProvider>(settings.sprintDuration);
    if (walking == Walking::Controlled) person.AddComponent<CharacterMovement>(settings.movement);
    CharacterJump::Settings jump = settings.jump;
    jump.groundMask = LayerBit(GameLayer::Default) | LayerBit(GameLayer::Ground) |
                      LayerBit(GameLayer::Building) | LayerBit(GameLayer::Car);
    person.AddComponent<CharacterJump>(jump);
    person.AddComponent<Laying>();
    person.AddComponent<FallDamage>();
    person.AddComponent<Stun>();
    person.AddComponent<MovementBlock>();
    person.AddComponent<Character_WhenStunned_BlockMovement>();
    person.AddComponent<TargetRotationLock_WhenStunned>();
    if (walking == Walking::Controlled)
        person.AddComponent<RotateRigidbodyTowardsTarget>(&lookAt.GetTransform(), settings.turnSpeedByAngle);
    person.AddComponent<Updater>(&person.GetTransform());
    return person;
}

}  // namespace

void PersonTemplate::Register(engine::World& world, const PersonSettings& settings, DangerEventBus& bus) {
    world.Templates().Register(kName, [settings, &bus](engine::World& w) -> engine::GameObject& {
        return Build(w, settings, bus, Providers::Constant);
    });
    world.Templates().Register(kPlayerName, [settings, &bus](engine::World& w) -> engine::GameObject& {
        return Build(w, settings, bus, Providers::PlayerSlots);
    });
    world.Templates().Register(kWalkerName, [settings, &bus](engine::World& w) -> engine::GameObject& {
        return Build(w, settings, bus, Providers::Constant, Walking::Navigation);
    });
}

}  // namespace game
