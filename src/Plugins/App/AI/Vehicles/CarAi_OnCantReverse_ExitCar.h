#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class CarControlAI;
class CharacterInVehicle;

// A driver stuck for good gets out (through a door that is free).
class CarAi_OnCantReverse_ExitCar final : public engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CarControlAI* _ai = nullptr;
    CharacterInVehicle* _characterInVehicle = nullptr;
    engine::SubscriptionId _subscription;
};

}  // namespace game
