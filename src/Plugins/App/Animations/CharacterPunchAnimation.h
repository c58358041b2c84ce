#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace engine {
class Animator;
}

namespace game {

class Fists;
class IMovementBlock;

// Swings the hand the fists picked and holds the character still for the punch.
class CharacterPunchAnimation : public engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPunched();

    Fists* _fists = nullptr;
    engine::Animator* _animator = nullptr;
    IMovementBlock* _movementBlock = nullptr;
    engine::SubscriptionId _used;
};

}  // namespace game
