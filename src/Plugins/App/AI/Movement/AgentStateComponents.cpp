/*
 * Ties the navigation agent to the character's state machine. Transition listeners set its speed
 * or an area's cost, or drop its path, as states change. Two state behaviours work over time
 * instead: one turns the rigidbody towards the aggressor in physics steps, the other drops the
 * path at intervals. Each finds its agent while waking, before its callbacks use it.
 */
#include "Plugins/App/AI/Movement/AgentStateComponents.h"

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/AI/Movement/Agents.h"
#include "Plugins/App/AI/StateLookup.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/Rigidbody.h"

#include <glm/geometric.hpp>

namespace game {

void detail::AgentStateListener::Awake() {
    RequireStateAndFsa(this, _state, _fsa);
    _agent = &Agents::RequireAgent(this);
}

void AgentStateSpeed::OnTransition(IFsa<EasyTriggerRef>&, IState<EasyTriggerRef>*,
                                   IState<EasyTriggerRef>* newState) {
    if (newState == State()) Agent().SetSpeed(_speed);
}

void AgentStateAreaCost::Awake() {
    AgentStateListener::Awake();
    const engine::NavigationSystem* navigation = engine::NavigationSystem::Find(GetWorld());
    // No navigation gives -1 as well, so both cases end in the exception below.
    _areaId = navigation != nullptr ? navigation->AreaNameToIndex(_areaName) : -1;
    if (_areaId < 0) throw engine::ArgumentException("Area " + _areaName + " does not exist.", "areaName");
    // Read before this listener changes it, so leaving the state and respawning put back the same
    // value.
    _initialCost = Agent().GetAreaCost(_areaId);
}

void AgentStateAreaCost::OnTransition(IFsa<EasyTriggerRef>&, IState<EasyTriggerRef>* oldState,
                                      IState<EasyTriggerRef>* newState) {
    if (!Agent().Enabled()) return;
    // Restoring comes first: a transition from the state to itself then ends with _cost, not the
    // initial cost.
    if (oldState == State()) Agent().SetAreaCost(_areaId, _initialCost);
    if (newState == State()) Agent().SetAreaCost(_areaId, _cost);
}

void AgentStateAreaCost::Initialize() {
    Agent().SetAreaCost(_areaId, _initialCost);
}

void AgentStateRotationTowardsAggressor::OnAwaken() {
    ValidationExtensions::RequireInParent(this, _character);
    _dangerMemory = &DangerMemory::RequireFor(this);
    _agent = &Agents::RequireAgent(this);
    ValidationExtensions::Require(_character, _rigidbody);
}

void AgentStateRotationTowardsAggressor::OnFixedUpdate(float deltaTime, IFsa<EasyTriggerRef>&) {
    ITarget* source = nullptr;
    if (!_dangerMemory->TryGetLastDangerSource(source)) return;
    const glm::vec3 aggressor = source->GetTransform().Position();
    if (glm::distance(_character->GetTransform().Position(), aggressor) > _maxDistance) return;
    glm::vec3 offset = aggressor - _rigidbody->Position();
    // Upright: a taller or lower aggressor does not tip the body.
    offset.y = 0.0f;
    // A ground offset shorter than 0.02 gives no steady direction, and a zero one gives none at
    // all.
    if (glm::dot(offset, offset) < 0.02f * 0.02f) return;
    const glm::quat target = engine::LookRotation(offset);
    // The turn is capped by the agent's angular speed: 120 degrees a second with a step of 0.02 s
    // turns the body by at most 2.4 degrees.
    _rigidbody->MoveRotation(
        engine::RotateTowards(_rigidbody->Rotation(), target, _agent->AngularSpeed() * deltaTime));
}

void PeriodicAgentPathResetState::OnAwaken() {
    _agent = &Agents::RequireAgent(this);
}

void PeriodicAgentPathResetState::OnUpdate(float deltaTime, IFsa<EasyTriggerRef>&) {
    _elapsedTime += deltaTime;
    if (_elapsedTime < Period()) return;
    // Cleared even if the reset below is skipped, so a pending search gets another full period.
    // The excess is dropped: with a period of 1 and updates of 0.4, it fires at 1.2 and counts
    // from 0 again.
    _elapsedTime = 0.0f;
    // A search still waiting for its turn is let finish: dropping it would start it over, and a
    // busy queue would then never give the chaser a path.
    if (_agent->IsOnNavMesh() && !_agent->PathPending()) _agent->ResetPath();
}

void PeriodicAgentPathResetState::OnTransition(IFsa<EasyTriggerRef>&, IState<EasyTriggerRef>*,
                                               IState<EasyTriggerRef>*) {
    // Each reported transition starts a full period anew.
    _elapsedTime = 0.0f;
}

void OnEnteredDifferentState_ResetAgentPath::Awake() {
    _agent = &Agents::RequireAgent(this);
}

void OnEnteredDifferentState_ResetAgentPath::TransitionAction(IFsa<EasyTriggerRef>&, State* oldState,
                                                              State* newState) {
    // A transition back into the same state keeps the path.
    if (oldState != newState && _agent->IsOnNavMesh()) _agent->ResetPath();
}

}  // namespace game
