#pragma once

#include "Plugins/App/Shared/Updates/IFixedUpdatable.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <glm/vec3.hpp>

namespace engine {
class Rigidbody;
}

namespace game {

class Car;

// Tells the collision sounds about hard impacts. The speed from before the impact counts: by the
// time the report arrives the body has already slowed.
class CarHit : public engine::Behaviour, public IFixedUpdatable {
public:
    explicit CarHit(float minSpeed = 1.0f) : _minSpeed(minSpeed) {}

    engine::Event<const engine::Collision&>& Collided() { return _collided; }
    void OnFixedUpdate() override;

protected:
    void Awake() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    float _minSpeed;
    Car* _car = nullptr;
    engine::Rigidbody* _rigidbody = nullptr;
    glm::vec3 _lastVelocity{0.0f};
    engine::Event<const engine::Collision&> _collided;
};

}  // namespace game
