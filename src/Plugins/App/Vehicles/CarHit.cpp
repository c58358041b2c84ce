/*
 * Samples the body's velocity each fixed step and passes a collision on when the last sample's
 * length reaches _minSpeed; at the default, exactly 1.0 still counts.
 */
#include "Plugins/App/Vehicles/CarHit.h"

#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Physics/Rigidbody.h"

#include <glm/geometric.hpp>

namespace game {

void CarHit::Awake() {
    ValidationExtensions::RequireInParent(this, _car);
    _rigidbody = &_car->Body();
}

void CarHit::OnFixedUpdate() {
    _lastVelocity = _rigidbody->Velocity();
}

void CarHit::OnCollisionEnter(const engine::Collision& collision) {
    if (glm::length(_lastVelocity) >= _minSpeed) _collided.Raise(collision);
}

}  // namespace game
