/*
 * Reads the equipped weapon on every update and passes its grips to the character's IK as hand
 * targets, along with a shoulder offset for two-handed weapons. The weapon is polled rather than
 * followed by events, so a swap shows on the next update.
 */
#include "Plugins/App/Animations/CharacterWeaponEquipmentAnimation.h"

#include "Plugins/App/Animations/CharacterAnimatorIds.h"
#include "Plugins/App/Animations/CharacterIK.h"
#include "Plugins/App/Animations/CharacterLookup.h"
#include "Plugins/App/Weapons/CharacterArsenal.h"
#include "Plugins/App/Weapons/IWeaponHandle.h"
#include "Plugins/App/Weapons/Weapon.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Errors.h"

namespace game {

namespace {

engine::Transform* GripOf(const IWeaponHandle* handle) {
    // A weapon without this handle yields null, which leaves that hand without a target.
    return handle != nullptr ? &handle->Transform() : nullptr;
}

}  // namespace

void CharacterWeaponEquipmentAnimation::Awake() {
    if (_ik == nullptr) throw engine::ArgumentNullException("_ik");
    CharacterLookup::RequireUnder(this, _arsenal);
    CharacterLookup::RequireUnder(this, _animator);
}

// Same test as the two-handed pose: being armed is not enough, the weapon must have a left grip.
bool CharacterWeaponEquipmentAnimation::IsMet() const {
    Weapon* weapon = nullptr;
    return _arsenal->TryGetEquippedWeapon(weapon) && weapon->LeftHandle() != nullptr;
}

void CharacterWeaponEquipmentAnimation::OnUpdate() {
    Weapon* weapon = nullptr;
    const bool equipped = _arsenal->TryGetEquippedWeapon(weapon);
    // The equipped check comes first because weapon is still null when nothing is equipped.
    const bool twoHanded = equipped && weapon->LeftHandle() != nullptr;
    _animator->SetBool(animator_ids::TwoHandAim, twoHanded);
    _ik->LookAtActive = equipped;
    if (!equipped) return;
    _ik->LeftHand = GripOf(weapon->LeftHandle());
    _ik->RightHand = GripOf(weapon->RightHandle());
    // The offset goes back to zero for one-handed weapons, or the previous weapon's would stay.
    _ik->LeftShoulderOffset = twoHanded ? _leftShoulderOffset : glm::vec3(0.0f);
}

}  // namespace game
