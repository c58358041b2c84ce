/*
 * Turns the impulse of a collision into hits on the car's parts. Start maps each part's colliders
 * to the part; a collision then computes one damage value and deals it for each contact whose own
 * collider is in that map.
 */
#include "Plugins/App/Vehicles/CarCollisionDamage.h"

#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/Characters/Target.h"
#include "Plugins/App/Vehicles/CarPart.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include <vector>

namespace game {

namespace {
constexpr float kMinDistance = 0.00001f;
}

void CarCollisionDamage::Start() {
    std::vector<CarPart*> parts;
    GetGameObject().GetComponentsInChildren(parts, true);
    for (CarPart* part : parts) {
        // If two parts list the same collider, the later one gets its hits.
        for (engine::Collider* collider : part->Colliders()) _parts[collider] = part;
    }
}

void CarCollisionDamage::OnCollisionEnter(const engine::Collision& collision) {
    if (_rigidbody == nullptr) _rigidbody = GetComponent<engine::Rigidbody>();
    if (_rigidbody == nullptr) return;
    // An impulse of 6000 on a mass of 1200 is a change of speed of 5, which the default
    // coefficient of 1 turns into 5 damage.
    const float damage = glm::length(collision.impulse) / _rigidbody->Mass() * _damageCoefficient;
    for (const engine::ContactPoint& contact : collision.contacts) {
        const auto found = _parts.find(contact.thisCollider);
        if (found == _parts.end() || contact.otherCollider == nullptr) continue;
        // Points from the other collider to this one, so the hit pushes away from what was struck.
        const glm::vec3 offset = contact.thisCollider->GetTransform().Position() -
                                 contact.otherCollider->GetTransform().Position();
        const float distance = glm::length(offset);
        // Coinciding positions would divide by zero, so such a hit carries no direction.
        const glm::vec3 direction = distance <= kMinDistance ? glm::vec3(0.0f) : offset / distance;
        engine::Rigidbody* otherBody = contact.otherCollider->AttachedRigidbody();
        // Stays null for things without a body or a target, so a hit may have no source.
        ITarget* source = otherBody != nullptr ? otherBody->GetComponent<Target>() : nullptr;
        found->second->Hit(DangerArgs(damage, DamageType::Car, direction, source));
    }
}

}  // namespace game
