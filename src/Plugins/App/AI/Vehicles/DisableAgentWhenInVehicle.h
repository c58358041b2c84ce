#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class CharacterInVehicle;

// A character's walking agent rests while he gets into and sits in a car, so it neither drags the
// body along nor holds a place on the pavement; out again, it is put back where he stands.
class DisableAgentWhenInVehicle final : public engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::NavMeshAgent* _agent = nullptr;
    CharacterInVehicle* _characterInVehicle = nullptr;
    engine::SubscriptionId _entering, _exited;
};

}  // namespace game
