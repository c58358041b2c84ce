/*
 * Equips a person for using cars and registers such a person as a template. Add hangs two trigger
 * children on the person, one that detects cars and one through which they hurt it, and puts the
 * behaviours that concern the whole character on the person itself. Register wraps the Person
 * builder, so that a plain person is made first and then goes through the same Add.
 */
#include "Plugins/App/Vehicles/Templates/CarUserKit.h"

#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/App/Vehicles/CarEnter.h"
#include "Plugins/App/Vehicles/CarEnterReparenting.h"
#include "Plugins/App/Vehicles/CarJumpAway.h"
#include "Plugins/App/Vehicles/CarTargetRotationLock.h"
#include "Plugins/App/Vehicles/Character_OnDied_ExitCar.h"
#include "Plugins/App/Vehicles/Character_WhenCarIsDestroyed_ExitCar.h"
#include "Plugins/App/Vehicles/Conditions/CarEnterCondition_NotUsingWeapon.h"
#include "Plugins/App/Vehicles/Conditions/ColliderConditions.h"
#include "Plugins/App/Vehicles/Conditions/ConditionalCollider.h"
#include "Plugins/App/Vehicles/EjectionDangerBroadcast.h"
#include "Plugins/App/Vehicles/InVehicle_BlockMovement.h"
#include "Plugins/App/Vehicles/PassengerStateVisualizer.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/Conditions/WeaponUseConditions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"

namespace game {

// Meant to run once per person: nothing here looks for an existing kit, so a second call would add
// another detector and another hit volume.
void CarUserKit::Add(engine::GameObject& person, const CarUserSettings& settings, DangerEventBus& bus) {
    engine::World& world = person.GetWorld();
    engine::GameObject& detector = world.CreateGameObject(kDetectorName, &person.GetTransform());
    detector.SetLayer(LayerIndex(GameLayer::Trigger));
    // The centre is raised by 1, so at the height of the person's origin the reach is less than
    // the radius: for 2.5 it is the square root of 6.25 - 1, about 2.29.
    detector.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    auto& volume = detector.AddComponent<engine::SphereCollider>();
    volume.SetRadius(settings.detectorRadius);
    volume.SetIsTrigger(true);
    detector.AddComponent<CharacterInVehicle>(settings.passenger);
    detector.AddComponent<CarEnter>(settings.maxEnterSpeed);
    detector.AddComponent<PassengerStateVisualizer>();
    // A seat and a weapon do not mix: no firing from a seat, no getting in mid-reload or cooldown.
    if (auto* arsenal = person.GetComponent<CharacterArsenal>()) {
        // The arsenal is looked up just once, during this call. A person who gets one afterwards
        // has neither of these two conditions.
        arsenal->WeaponRoot().GetGameObject().AddComponent<WeaponUseCondition_ShouldNotBeInVehicle>();
        detector.AddComponent<CarEnterCondition_NotUsingWeapon>();
    }

    engine::GameObject& hitVolume = world.CreateGameObject(kCarHitTriggerName, &person.GetTransform());
    hitVolume.SetLayer(LayerIndex(GameLayer::Trigger));
    auto& capsule = hitVolume.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.45f);
    capsule.SetHeight(1.8f);
    capsule.SetCenter({0.0f, 0.9f, 0.0f});
    capsule.SetIsTrigger(true);
    hitVolume.AddComponent<ColliderCondition_Alive>();
    hitVolume.AddComponent<ColliderCondition_NotInCar>();
    hitVolume.AddComponent<ColliderCondition_NotJustExitedCar>(settings.exitedCarProtection);
    hitVolume.AddComponent<ConditionalCollider>();
    hitVolume.AddComponent<CharacterCarHitTrigger>(settings.carHit);

    person.AddComponent<CarEnterReparenting>(settings.reparentingSpeed, settings.reparentingAngularSpeed);
    person.AddComponent<CarJumpAway>(settings.jumpSideSpeed, settings.jumpForwardSpeed);
    person.AddComponent<InVehicle_BlockMovement>(settings.blockMovementDuration);
    person.AddComponent<Character_WhenCarIsDestroyed_ExitCar>();
    person.AddComponent<Character_OnDied_ExitCar>();
    person.AddComponent<EjectionDangerBroadcast>(&bus);
    person.AddComponent<CarTargetRotationLock>();
}

void CarUserKit::Register(engine::World& world, const CarUserSettings& settings, DangerEventBus& bus) {
    // The builder is fetched now, not when a copy is made, so Person has to be registered before
    // this call. The lambda then holds it together with a copy of the settings, while the bus is
    // held by reference and must live as long as the template is used.
    const engine::TemplateBuilder person = world.Templates().Get(PersonTemplate::kName);
    world.Templates().Register(kTemplateName,
                               [person, settings, &bus](engine::World& w) -> engine::GameObject& {
                                   engine::GameObject& root = person(w);
                                   Add(root, settings, bus);
                                   return root;
                               });
}

}  // namespace game
