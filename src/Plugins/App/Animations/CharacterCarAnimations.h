#pragma once

#include "Plugins/App/Animations/Locks/ILookAtLock.h"
#include "Plugins/App/Shared/Updates/IUpdatable.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace engine {
class Animator;
}

namespace game {

class Character;
class CharacterInVehicle;

// Sitting, getting in and out, which side and which kind of car; the chest stops aiming in a car.
class CharacterCarAnimations : public engine::Behaviour, public IUpdatable, public ILookAtLock {
public:
    bool IsActive() const override;
    void OnUpdate() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Character* _character = nullptr;
    engine::Animator* _animator = nullptr;
    CharacterInVehicle* _characterInVehicle = nullptr;
    engine::SubscriptionId _startedEntering;
    engine::SubscriptionId _exited;
};

}  // namespace game
