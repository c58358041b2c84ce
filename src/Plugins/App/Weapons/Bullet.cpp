/*
 * Runs a bullet's flight from launch to removal. Construct places and activates it,
 * StartMovingAlong starts the countdown, and Update or an outside caller ends the flight through
 * Destroy. The _flying flag guards each step, so an idle bullet neither ages nor gets removed.
 */
#include "Plugins/App/Weapons/Bullet.h"

#include "Plugins/App/Factories/Pool.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Rigidbody.h"

namespace game {

void Bullet::Awake() {
    ValidationExtensions::Require(this, _rigidbody);
}

void Bullet::StartMovingAlong(const glm::vec3& velocity) {
    _rigidbody->SetVelocity(velocity);
    RemainingLifetime = _lifetime;
    _flying = true;
}

void Bullet::Update() {
    if (!_flying) return;
    RemainingLifetime -= GetWorld().GetTime().DeltaTime();
    if (RemainingLifetime < 0.0f) Destroy();
}

void Bullet::Destroy() {
    if (!_flying) return;
    // Cleared before the callbacks, so a nested Destroy from OnDestroying or a PreDestroyed
    // listener returns at once.
    _flying = false;
    OnDestroying();
    _preDestroyed.Raise(*this);
    if (_pool != nullptr) {
        _pool->Return(this);
    } else {
        GetWorld().Destroy(GetGameObject());
    }
}

void Bullet::Construct(const glm::vec3& position, const glm::quat& rotation) {
    GetTransform().SetPositionAndRotation(position, rotation);
    GetGameObject().SetActive(true);
}

// Ends the flight without raising PreDestroyed; only Destroy does that.
void Bullet::Deconstruct() {
    _flying = false;
    GetGameObject().SetActive(false);
}

}  // namespace game
