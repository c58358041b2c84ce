#pragma once

#include "Plugins/App/AI/RandomTrigger.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

#include <vector>

namespace game {

class CharacterInVehicle;
class EasyFsa;

// Thrown out of his car, the character reacts on the next frame with one of the triggers, drawn by
// their shares, sent to the machine above it.
class EjectionReaction final : public engine::Behaviour {
public:
    // An empty list is an ArgumentException.
    explicit EjectionReaction(std::vector<RandomTrigger> triggers);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<RandomTrigger> _triggers;
    bool _ejected = false;
    EasyFsa* _fsa = nullptr;
    CharacterInVehicle* _characterInVehicle = nullptr;
    engine::SubscriptionId _subscription;
};

}  // namespace game
