#pragma once

#include "Engine/Core/Behaviour.h"

#include <unordered_map>

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class CarPart;

// Crash damage: the change of speed a collision gave the car (|impulse| / mass, scaled) is
// dealt to the part of every contact point that lies on a part. The physics reports one
// collision per body pair with all its manifold points (up to four per pair of colliders), so
// a flat crash into a wall deals the damage up to four times per part collider touching it;
// the coefficient in the car data is tuned to that.
class CarCollisionDamage : public engine::Behaviour {
public:
    explicit CarCollisionDamage(float damageCoefficient = 1.0f) : _damageCoefficient(damageCoefficient) {}

protected:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    float _damageCoefficient;
    engine::Rigidbody* _rigidbody = nullptr;
    std::unordered_map<const engine::Collider*, CarPart*> _parts;
};

}  // namespace game
