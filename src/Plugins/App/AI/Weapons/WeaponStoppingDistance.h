#pragma once

#include "Plugins/FSA/Components/Easy/EasyStateBehaviour.h"
#include "Plugins/FSA/Components/Easy/EasyTrigger.h"
#include "Plugins/FSA/Components/ITransitionListener.h"

#include "Engine/Core/Behaviour.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class ArmWeaponState;
class Character;
class DangerMemory;
class EasyFsa;
class EasyState;
class IWeaponLevelProvider;

// Halts the agent at a part of the armed state's weapon range instead of running into the target:
// set on entering the state above it, back to the agent's own distance on leaving (out, then in).
// Sits on the object of that state's ArmWeaponState.
class AgentStateWeaponStoppingDistance : public engine::Behaviour,
                                         public ITransitionListener<EasyTriggerRef> {
public:
    explicit AgentStateWeaponStoppingDistance(float distanceCoefficient = 0.5f)
        : _distanceCoefficient(distanceCoefficient) {}

    // The weapon's range at the character's level of it.
    float MaxDistance() const;
    float WeaponStoppingDistance() const { return MaxDistance() * _distanceCoefficient; }
    // The agent's own, taken when created.
    float DefaultStoppingDistance() const { return _defaultStoppingDistance; }
    void SetDefaultStoppingDistance(float distance) { _defaultStoppingDistance = distance; }

    void OnTransition(IFsa<EasyTriggerRef>& fsa, IState<EasyTriggerRef>* oldState,
                      IState<EasyTriggerRef>* newState) override;

protected:
    void Awake() override;

private:
    float _distanceCoefficient;
    float _defaultStoppingDistance = 0.0f;
    EasyState* _state = nullptr;
    EasyFsa* _fsa = nullptr;
    engine::NavMeshAgent* _agent = nullptr;
    ArmWeaponState* _armWeaponState = nullptr;
    IWeaponLevelProvider* _levelProvider = nullptr;
};

// In its accepted states: the weapon's stopping distance once the live aggressor is within
// maxDistanceForWeapon, the agent's own otherwise, so a far aggressor is approached in full.
// Works with the AgentStateWeaponStoppingDistance on its object.
class WeaponStoppingDistanceBasedOnAggressorDistance : public EasyStateBehaviour {
public:
    explicit WeaponStoppingDistanceBasedOnAggressorDistance(float maxDistanceForWeapon = 20.0f)
        : _maxDistanceForWeapon(maxDistanceForWeapon) {}
    bool UpdateEnabled() const override { return true; }

protected:
    void OnAwaken() override;
    void OnUpdate(float deltaTime, IFsa<EasyTriggerRef>& fsa) override;

private:
    float _maxDistanceForWeapon;
    engine::NavMeshAgent* _agent = nullptr;
    Character* _character = nullptr;
    DangerMemory* _dangerMemory = nullptr;
    AgentStateWeaponStoppingDistance* _stoppingDistance = nullptr;
};

}  // namespace game
