#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace engine {
class Animator;
}

namespace game {

class CarEnter;
class CharacterInVehicle;

// Thrown out of a car, or throwing someone else out of one.
class CharacterEjectionAnimation : public engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CharacterInVehicle* _characterInVehicle = nullptr;
    CarEnter* _carEnter = nullptr;
    engine::Animator* _animator = nullptr;
    engine::SubscriptionId _ejected;
    engine::SubscriptionId _startedEjecting;
};

}  // namespace game
