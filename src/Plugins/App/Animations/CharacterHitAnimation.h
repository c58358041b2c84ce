#pragma once

#include "Plugins/App/Characters/Character_OnWasHit_Base.h"

namespace engine {
class Animator;
}

namespace game {

// A hit the character lives through makes its body flinch; a killing one is left to the fall.
class CharacterHitAnimation : public Character_OnWasHit_Base {
protected:
    void Awake() override;
    void OnWasHit(const DangerArgs& args) override;

private:
    engine::Animator* _animator = nullptr;
};

}  // namespace game
