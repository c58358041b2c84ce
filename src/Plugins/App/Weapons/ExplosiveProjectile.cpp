/*
 * Turns the projectile's destruction into an area explosion. A collision only requests
 * destruction; OnDestroying does the work, so other ways of being destroyed explode too. One
 * sphere overlap fills a fixed collider array, from which damage and push are both derived, and
 * listeners are told last.
 */
#include "Plugins/App/Weapons/ExplosiveProjectile.h"

#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/Characters/IHittable.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace game {

void ExplosiveProjectile::OnCollisionEnter(const engine::Collision&) {
    Destroy();
}

void ExplosiveProjectile::OnDestroying() {
    Explode();
}

void ExplosiveProjectile::Explode() {
    if (_physics == nullptr) _physics = engine::PhysicsWorld::Find(GetWorld());
    if (_physics == nullptr)
        throw engine::InvalidOperationException("A projectile needs its world's physics to explode.");
    const glm::vec3 center = GetTransform().Position();
    const auto count =
        static_cast<std::size_t>(_physics->OverlapSphere(center, Radius, _overlappedColliders));
    // Bodies are gathered before damage is dealt, so the push list comes from the colliders as the
    // overlap found them, whatever Hit changes.
    const std::size_t bodyCount = CollectBodies(count);
    DamageHittables(center, count);
    PushBodies(center, bodyCount);
    _exploded.Raise(*this);
}

void ExplosiveProjectile::DamageHittables(const glm::vec3& center, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        engine::Collider& collider = *_overlappedColliders[i];
        IHittable* hittable = collider.GetGameObject().GetComponent<IHittable>();
        if (hittable == nullptr) continue;
        const glm::vec3 offset = collider.GetTransform().Position() - center;
        const float distance = glm::length(offset);
        // Linear falloff: with Radius 100, a collider 25 away takes 0.75 of Damage. The overlap
        // can touch a large collider whose origin lies beyond Radius; the cap makes that 0 instead
        // of negative damage.
        const float falloff = 1.0f - std::min(distance / Radius, 1.0f);
        // At the very centre there is no direction to normalise, so a zero vector avoids dividing
        // by zero.
        const glm::vec3 direction = distance > 0.00001f ? offset / distance : glm::vec3(0.0f);
        hittable->Hit(DangerArgs(Damage * falloff, DamageType::Explosion, direction, Owner, Config));
    }
}

std::size_t ExplosiveProjectile::CollectBodies(std::size_t count) {
    std::size_t bodyCount = 0;
    for (std::size_t i = 0; i < count; ++i) {
        engine::Rigidbody* body = _overlappedColliders[i]->AttachedRigidbody();
        if (body == nullptr || body == &Body()) continue;
        const auto end = _rigidbodies.begin() + static_cast<std::ptrdiff_t>(bodyCount);
        // Only the filled part of the array is searched. A body with three colliders is stored
        // once and so gets one impulse, not three.
        if (std::find(_rigidbodies.begin(), end, body) == end) _rigidbodies[bodyCount++] = body;
    }
    return bodyCount;
}

void ExplosiveProjectile::PushBodies(const glm::vec3& center, std::size_t bodyCount) {
    for (std::size_t i = 0; i < bodyCount; ++i) {
        _rigidbodies[i]->AddExplosionForce(ExplosionForce, center, Radius, UpwardsModifier,
                                           engine::ForceMode::Impulse);
    }
    // Drops the pointers so none outlive this explosion.
    _rigidbodies.fill(nullptr);
}

}  // namespace game
