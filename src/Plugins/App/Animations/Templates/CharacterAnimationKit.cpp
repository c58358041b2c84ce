/*
 * Dresses a person in an animated body and attaches the components that animate it. AddBody hides
 * the placeholder and builds the body; Add later looks up that body, the fists and the look-at
 * point, then adds drivers, IK, locks and, where they apply, protection and car parts. Drivers and
 * locks go on the person, while whatever works beside the animator goes on the body. Add reads
 * what the person has at the time of the call, so kits added afterwards have no influence on it.
 */
#include "Plugins/App/Animations/Templates/CharacterAnimationKit.h"

#include "Plugins/App/AI/Protection.h"
#include "Plugins/App/Animations/CharacterArmsLayer.h"
#include "Plugins/App/Animations/CharacterCarAnimationData.h"
#include "Plugins/App/Animations/CharacterCarAnimations.h"
#include "Plugins/App/Animations/CharacterCarClimb.h"
#include "Plugins/App/Animations/CharacterDeathAnimation.h"
#include "Plugins/App/Animations/CharacterEjectionAnimation.h"
#include "Plugins/App/Animations/CharacterHitAnimation.h"
#include "Plugins/App/Animations/CharacterInVehicle_Snap.h"
#include "Plugins/App/Animations/CharacterLayingAnimation.h"
#include "Plugins/App/Animations/CharacterMovementAnimations.h"
#include "Plugins/App/Animations/CharacterProtectionAnimation.h"
#include "Plugins/App/Animations/CharacterPunchAnimation.h"
#include "Plugins/App/Animations/CharacterWeaponEquipmentAnimation.h"
#include "Plugins/App/Animations/Conditions/LookAtConditions.h"
#include "Plugins/App/Animations/Locks/IkLocks.h"
#include "Plugins/App/Animations/Locks/LookAtLocks.h"
#include "Plugins/App/Animations/RootMotion/RootMotionCondition_InVehicle.h"
#include "Plugins/App/Animations/RootMotion/RootMotionRedirect.h"
#include "Plugins/App/Animations/RotationOffset/WeightedRotationOffsetManager.h"
#include "Plugins/App/Animations/RotationOffset/WeightedRotationOffset_Fists.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/Characters/Visuals/HumanoidBody.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Weapons/Fists.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/MeshRenderer.h"

#include <vector>

namespace game {

namespace {

// Finds a component on the person or below it and throws when there is none, so callers get a
// reference they need not check. With what as "fists" the message reads "The person has no fists."
template <class T>
T& Require(const engine::GameObject& person, const char* what) {
    T* found = person.GetComponentInChildren<T>(true);
    if (found == nullptr)
        throw engine::InvalidOperationException(std::string("The person has no ") + what + ".");
    return *found;
}

}  // namespace

engine::GameObject& CharacterAnimationKit::AddBody(engine::GameObject& person, HumanoidRole role,
                                                   std::span<const AppearanceConfig* const> appearances) {
    // The drawn body stands in for the template's placeholder capsule.
    std::vector<engine::MeshRenderer*> placeholders;
    // Collected from the person's own object and before the body is built, so the new body's
    // renderers stay enabled.
    person.GetComponents(placeholders);
    for (engine::MeshRenderer* placeholder : placeholders) placeholder->SetEnabled(false);
    return BuildHumanoidBody(person.GetWorld(), &person.GetTransform(), role, appearances);
}

void CharacterAnimationKit::Add(engine::GameObject& person, const CharacterAnimationSettings& settings) {
    // The required parts are looked up before anything is added, so a missing one throws with the
    // person still unchanged by this call.
    engine::GameObject& body = Require<engine::Animator>(person, "animated body").GetGameObject();
    const Fists& fists = Require<Fists>(person, "fists");
    engine::Transform* lookAt = person.GetTransform().Find(PersonTemplate::kLookAtName);
    if (lookAt == nullptr) throw engine::InvalidOperationException("The person has no look-at point.");
    // Decides whether the car section at the end runs; without the car kit in place by now, it is
    // skipped without an error.
    const bool usesCars = person.GetComponentInChildren<CharacterInVehicle>(true) != nullptr;
    const bool protects = person.GetComponentInChildren<Protection>(true) != nullptr;

    // The person's Updater serves its object before its children: the reload pose is written
    // before the IK turns the chest.
    person.AddComponent<CharacterMovementAnimations>(settings.animationAcceleration);
    person.AddComponent<CharacterDeathAnimation>();
    person.AddComponent<CharacterHitAnimation>();
    person.AddComponent<CharacterLayingAnimation>();
    person.AddComponent<CharacterPunchAnimation>();
    person.AddComponent<CharacterReloadAnimation>(settings.reload);
    if (protects) person.AddComponent<CharacterProtectionAnimation>();

    // The IK sits on the body, where the offset manager's search through itself and its parents
    // can reach it.
    auto& ik = body.AddComponent<CharacterIK>(settings.ik);
    ik.LookAt = lookAt;
    // Takes the address of the IK, so it can only be added once the IK exists.
    person.AddComponent<CharacterWeaponEquipmentAnimation>(&ik, settings.leftShoulderOffset);
    person.AddComponent<CharacterArmsLayer>(settings.armsLayerWeightSpeed);
    body.AddComponent<WeightedRotationOffsetManager>(settings.offsetAngularSpeed);
    // On the same object as the manager, which collects offsets from its own object downward.
    body.AddComponent<WeightedRotationOffset_Fists>(&fists, settings.punchRightOffset,
                                                    settings.punchLeftOffset);

    person.AddComponent<DeathIkLock>();
    person.AddComponent<CharacterReloadIkLock>();
    person.AddComponent<StunLookAtLock>();
    // Watches the fists alone; the busy state of other weapons does not reach this lock.
    person.AddComponent<WeaponBusyLookAtLock>(&fists);
    person.AddComponent<LookAtCondition_NotStunned>();
    if (protects) person.AddComponent<ProtectionIkLock>();

    // People without cars end here, with no car locks, climbing or root motion.
    if (!usesCars) return;
    person.AddComponent<CharacterCarAnimations>();
    person.AddComponent<CharacterEjectionAnimation>();
    person.AddComponent<CharacterInVehicle_Snap>();
    person.AddComponent<VehicleIkLock>();
    person.AddComponent<LookAtCondition_NotInVehicle>();
    body.AddComponent<CharacterCarAnimationData>(settings.doorOpenValueSpeed);
    body.AddComponent<CharacterCarClimb>();
    // Must be on the body or below it, since the redirect searches for conditions from its own
    // object down.
    body.AddComponent<RootMotionCondition_InVehicle>();
    // Sits beside the Animator it requires, but targets the person's transform: the whole person
    // moves with the climb, not just the body under it.
    body.AddComponent<RootMotionRedirect>(&person.GetTransform());
}

}  // namespace game
