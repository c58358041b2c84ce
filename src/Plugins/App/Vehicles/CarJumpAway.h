#pragma once

#include "Plugins/App/Movement/IStunProvider.h"
#include "Plugins/App/Shared/Updates/IFixedUpdatable.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <glm/vec3.hpp>

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace game {

class CarSit;
class CharacterInVehicle;

// The jump out of a moving car: sideways away from the seat and along the car, shaped by the
// animation's curves "JumpAwayX" and "JumpAwayZ". The character counts as stunned meanwhile.
class CarJumpAway : public engine::Behaviour, public IStunProvider, public IFixedUpdatable {
public:
    CarJumpAway(float sideSpeed = 5.0f, float forwardSpeed = 10.0f)
        : _sideSpeed(sideSpeed), _forwardSpeed(forwardSpeed) {}

    bool IsActive() const override { return _isActive; }
    // Called by the animation at the end of the jump.
    void Finish() { _isActive = false; }
    void Initialize() override { _isActive = false; }
    void OnFixedUpdate() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnExited(CarSit& sit);

    float _sideSpeed;
    float _forwardSpeed;
    bool _isActive = false;
    glm::vec3 _side{0.0f};
    glm::vec3 _forward{0.0f, 0.0f, 1.0f};
    CharacterInVehicle* _characterInVehicle = nullptr;
    engine::Rigidbody* _body = nullptr;
    engine::Animator* _animator = nullptr;
    engine::SubscriptionId _exited;
};

}  // namespace game
