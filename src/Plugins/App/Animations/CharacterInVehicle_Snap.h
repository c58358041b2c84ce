#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class CharacterIK;
class CharacterInVehicle;

// Getting into a car and having got out, the chest takes the animation pose at once instead of
// turning there.
class CharacterInVehicle_Snap : public engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    CharacterInVehicle* _characterInVehicle = nullptr;
    CharacterIK* _characterIK = nullptr;
    engine::SubscriptionId _startedEntering;
    engine::SubscriptionId _exited;
};

}  // namespace game
