#pragma once

#include "Engine/Animation/AnimatorReceivers.h"
#include "Engine/Core/Component.h"

namespace game {

class CarJumpAway;
class CharacterInVehicle;

// On the animator's object: hands the ends of the seat animations to the passenger state machine
// and the jump.
class CarAnimationEvents : public engine::Component, public engine::IAnimationEventReceiver {
public:
    void OnAnimationEvent(std::string_view eventName) override;

protected:
    void Awake() override;

private:
    CharacterInVehicle* _characterInVehicle = nullptr;
    CarJumpAway* _jumpAway = nullptr;
};

}  // namespace game
