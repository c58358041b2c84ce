#pragma once

#include "Plugins/App/Shared/Updates/IUpdatable.h"

#include "Engine/Core/Behaviour.h"

namespace engine {
class Animator;
}

namespace game {

class Laying;

// Keeps a knocked-down character on the ground in the animation while it lies.
class CharacterLayingAnimation : public engine::Behaviour, public IUpdatable {
public:
    void OnUpdate() override;

protected:
    void Awake() override;

private:
    Laying* _laying = nullptr;
    engine::Animator* _animator = nullptr;
};

}  // namespace game
