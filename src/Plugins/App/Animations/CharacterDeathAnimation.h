#pragma once

#include "Plugins/App/Characters/Character_OnDied_Base.h"
#include "Plugins/App/Shared/IInitializable.h"

namespace engine {
class Animator;
}

namespace game {

// Plays the fall: forward when the killing hit came from behind, backward otherwise. A respawn or
// revival starts the animator over, standing.
class CharacterDeathAnimation : public Character_OnDied_Base, public IInitializable {
public:
    explicit CharacterDeathAnimation(float backVariant = 0.0f, float forwardVariant = 1.0f)
        : _backVariant(backVariant), _forwardVariant(forwardVariant) {}

    void Initialize() override;

protected:
    void Awake() override;
    void OnDied(const DangerArgs& dangerArgs) override;

private:
    float _backVariant;
    float _forwardVariant;
    engine::Animator* _animator = nullptr;
};

}  // namespace game
