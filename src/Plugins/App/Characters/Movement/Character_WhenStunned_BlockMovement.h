#pragma once

#include "Plugins/App/Shared/Updates/IUpdatable.h"

#include "Engine/Core/Component.h"

namespace game {

class IMovementBlock;
class Stun;

// Keeps a stunned character from moving and jumping: renews a short block every frame of the stun.
class Character_WhenStunned_BlockMovement : public engine::Component, public IUpdatable {
public:
    static constexpr float kBlockDuration = 0.25f;

    void OnUpdate() override;

protected:
    void Awake() override;

private:
    Stun* _stun = nullptr;
    IMovementBlock* _movementBlock = nullptr;
};

}  // namespace game
