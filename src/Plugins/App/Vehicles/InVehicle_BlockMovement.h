/*
 * Declares a behaviour that stops walking through a timed block, set by an event when entering
 * starts and renewed by polling afterwards.
 */
#pragma once

#include "Plugins/App/Shared/Updates/IUpdatable.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class CharacterInVehicle;
class IMovementBlock;

// A seated character does not walk.
class InVehicle_BlockMovement : public engine::Behaviour, public IUpdatable {
public:
    explicit InVehicle_BlockMovement(float duration = 0.1f) : _duration(duration) {}
    void OnUpdate() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Length of one renewal, not of the whole ride.
    float _duration;
    CharacterInVehicle* _characterInVehicle = nullptr;
    IMovementBlock* _movementBlock = nullptr;
    // Kept so that OnDisable can end the very subscription made in OnEnable.
    engine::SubscriptionId _entering;
};

}  // namespace game
