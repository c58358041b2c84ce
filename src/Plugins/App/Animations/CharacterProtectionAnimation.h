#pragma once

#include "Plugins/App/Shared/Updates/IUpdatable.h"

#include "Engine/Core/Behaviour.h"

namespace engine {
class Animator;
}

namespace game {

class Protection;

// Shows the protective pose while the AI asks for it.
class CharacterProtectionAnimation : public engine::Behaviour, public IUpdatable {
public:
    void OnUpdate() override;

protected:
    void Awake() override;

private:
    Protection* _protection = nullptr;
    engine::Animator* _animator = nullptr;
};

}  // namespace game
