#pragma once

#include "Plugins/App/Shared/IInitializable.h"
#include "Plugins/FSA/Components/Easy/EasyStateBehaviour.h"
#include "Plugins/FSA/Components/Easy/EasyTransitionListener.h"
#include "Plugins/FSA/Components/ITransitionListener.h"

#include "Engine/Core/Behaviour.h"

#include <string>

namespace engine {
class NavMeshAgent;
class Rigidbody;
}  // namespace engine

namespace game {

class Character;
class DangerMemory;
class EasyFsa;
class EasyState;

namespace detail {

// A transition listener below a state, with the character's agent.
class AgentStateListener : public engine::Behaviour, public ITransitionListener<EasyTriggerRef> {
protected:
    void Awake() override;

    EasyState* State() const { return _state; }
    engine::NavMeshAgent& Agent() const { return *_agent; }

private:
    EasyState* _state = nullptr;
    EasyFsa* _fsa = nullptr;
    engine::NavMeshAgent* _agent = nullptr;
};

}  // namespace detail

// The agent's speed on entering the state above it; leaving keeps it (the next state sets its own).
class AgentStateSpeed final : public detail::AgentStateListener {
public:
    explicit AgentStateSpeed(float speed = 1.0f) : _speed(speed) {}

    void OnTransition(IFsa<EasyTriggerRef>& fsa, IState<EasyTriggerRef>* oldState,
                      IState<EasyTriggerRef>* newState) override;

private:
    float _speed;
};

// What walking an area costs the agent while in the state above it (a fleeing person crosses the
// road). Only while the agent is switched on; respawning puts the cost back whatever happened.
class AgentStateAreaCost final : public detail::AgentStateListener, public IInitializable {
public:
    AgentStateAreaCost(std::string areaName, float cost) : _areaName(std::move(areaName)), _cost(cost) {}

    void OnTransition(IFsa<EasyTriggerRef>& fsa, IState<EasyTriggerRef>* oldState,
                      IState<EasyTriggerRef>* newState) override;
    void Initialize() override;

protected:
    // An area name the navigation does not know is an ArgumentException naming it.
    void Awake() override;

private:
    std::string _areaName;
    float _cost;
    int _areaId = 0;
    float _initialCost = 1.0f;
};

// Faces the live aggressor within maxDistance, one physics step at a time (a fighter squaring up).
class AgentStateRotationTowardsAggressor final : public EasyStateBehaviour {
public:
    explicit AgentStateRotationTowardsAggressor(float maxDistance = 10.0f) : _maxDistance(maxDistance) {}
    bool FixedUpdateEnabled() const override { return true; }

protected:
    void OnAwaken() override;
    void OnFixedUpdate(float deltaTime, IFsa<EasyTriggerRef>& fsa) override;

private:
    float _maxDistance;
    Character* _character = nullptr;
    DangerMemory* _dangerMemory = nullptr;
    engine::NavMeshAgent* _agent = nullptr;
    engine::Rigidbody* _rigidbody = nullptr;
};

// Drops the agent's path every period in the accepted states, so a chased target is re-planned.
class PeriodicAgentPathResetState : public EasyStateBehaviour, public ITransitionListener<EasyTriggerRef> {
public:
    explicit PeriodicAgentPathResetState(float period = 1.0f) : _period(period) {}
    bool UpdateEnabled() const override { return true; }
    virtual float Period() const { return _period; }

    void OnTransition(IFsa<EasyTriggerRef>& fsa, IState<EasyTriggerRef>* oldState,
                      IState<EasyTriggerRef>* newState) override;

protected:
    void OnAwaken() override;
    void OnUpdate(float deltaTime, IFsa<EasyTriggerRef>& fsa) override;

private:
    float _period;
    engine::NavMeshAgent* _agent = nullptr;
    float _elapsedTime = 0.0f;
};

// Drops the agent's path when an accepted transition changes the state.
class OnEnteredDifferentState_ResetAgentPath final : public EasyTransitionListener {
protected:
    void Awake() override;
    void TransitionAction(IFsa<EasyTriggerRef>& fsa, State* oldState, State* newState) override;

private:
    engine::NavMeshAgent* _agent = nullptr;
};

}  // namespace game
