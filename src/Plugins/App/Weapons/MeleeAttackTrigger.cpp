/*
 * Deals a punch's damage from a trigger volume on one hand. Update arms the trigger when the
 * fists' damage window opens for its hand and disarms it when the window closes; OnTriggerStay
 * spends it on the first valid target. A set owner marks the current window as already armed, even
 * after the hit is spent.
 */
#include "Plugins/App/Weapons/MeleeAttackTrigger.h"

#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/Characters/ITarget.h"
#include "Plugins/App/Characters/TeamExt.h"
#include "Plugins/App/Weapons/Fists.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

#include <glm/geometric.hpp>

namespace game {

MeleeAttackTrigger::MeleeAttackTrigger(Fists* weapon, game::Hand hand) : _weapon(weapon), _hand(hand) {
    if (_weapon == nullptr) throw engine::ArgumentNullException("weapon");
}

void MeleeAttackTrigger::Activate(ITarget* owner, float damage) {
    _owner = owner;
    _damage = damage;
    _canDealDamage = true;
}

void MeleeAttackTrigger::Update() {
    if (_weapon->CanDealDamage() && _weapon->Hand() == _hand) {
        // Still set from this punch: a spent trigger stays spent until the window closes.
        if (_owner == nullptr) Activate(_weapon->Owner(), _weapon->Damage());
        return;
    }
    // Clearing the owner is what lets the next window arm the trigger again.
    _owner = nullptr;
    _canDealDamage = false;
}

void MeleeAttackTrigger::OnTriggerStay(engine::Collider& other) {
    if (!IsArmed()) return;
    engine::Rigidbody* body = other.AttachedRigidbody();
    IHittable* hittable = body != nullptr ? body->GetComponent<IHittable>() : nullptr;
    // A rejected contact does not spend the punch, so another target can still be hit in the same
    // window.
    if (hittable == nullptr || !_owner->IsActive() || !TeamExt::CanAttack(*_owner, *hittable)) return;
    const glm::vec3 offset = other.GetTransform().Position() - GetTransform().Position();
    const float distance = glm::length(offset);
    const glm::vec3 direction = distance > 0.00001f ? offset / distance : glm::vec3(0.0f);
    hittable->Hit(DangerArgs(_damage, DamageType::Melee, direction, _owner, &_weapon->Config()));
    _weapon->RaiseHit();
    // Contact is reported repeatedly while bodies overlap; disarming here limits a punch to one
    // hit.
    _canDealDamage = false;
}

}  // namespace game
