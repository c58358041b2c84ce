#pragma once

#include "Plugins/App/Shared/Updates/IUpdatable.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace engine {
class Animator;
}

namespace game {

class CharacterJump;
class IMovement;

// Walk, run and strafe blend speeds from the body's velocity, eased so a stop or a turn does not
// snap the legs; and the jump.
class CharacterMovementAnimations : public engine::Behaviour, public IUpdatable {
public:
    explicit CharacterMovementAnimations(float animationAcceleration = 1.0f)
        : _animationAcceleration(animationAcceleration) {}

    void OnUpdate() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float _animationAcceleration;  // m/s per second
    IMovement* _movement = nullptr;
    CharacterJump* _characterJump = nullptr;
    engine::Animator* _animator = nullptr;
    engine::SubscriptionId _jumped;
};

}  // namespace game
