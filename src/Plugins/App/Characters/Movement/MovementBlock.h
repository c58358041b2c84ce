#pragma once

#include "Plugins/App/Movement/IMovementBlock.h"
#include "Plugins/App/Shared/IInitializable.h"

#include "Engine/Core/Behaviour.h"

namespace game {

class CharacterJump;
class IMovement;

// Switches the character's movement and jump off for a while (after a punch, in a car, stunned)
// and back on once the time is up.
class MovementBlock : public engine::Behaviour, public IInitializable, public IMovementBlock {
public:
    void SetFor(float duration) override;
    // Releases the block on the next frame.
    void Initialize() override { _remainingTime = 0.0f; }
    float RemainingTime() const { return _remainingTime; }

protected:
    void Awake() override;
    void Update() override;

private:
    float _remainingTime = -1.0f;  // below 0: no block pending
    IMovement* _movement = nullptr;
    CharacterJump* _characterJump = nullptr;
};

}  // namespace game
