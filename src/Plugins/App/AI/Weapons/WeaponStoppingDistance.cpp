/*
 * Two behaviours set a nav agent's stopping distance. The first acts on state changes: a fraction
 * of the armed weapon's range on entry, the remembered default on exit. The second chooses between
 * those two values on its updates by how far the aggressor is, asking the first for both, so its
 * write replaces the one made at the transition.
 */
#include "Plugins/App/AI/Weapons/WeaponStoppingDistance.h"

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/AI/Movement/Agents.h"
#include "Plugins/App/AI/StateLookup.h"
#include "Plugins/App/AI/Weapons/ArmWeaponState.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Weapons/IWeaponLevelProvider.h"
#include "Plugins/App/Weapons/WeaponConfig.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Navigation/NavMeshAgent.h"

#include <glm/geometric.hpp>

namespace game {

void AgentStateWeaponStoppingDistance::Awake() {
    RequireStateAndFsa(this, _state, _fsa);
    _agent = &Agents::RequireAgent(this);
    ValidationExtensions::Require(this, _armWeaponState);
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    ValidationExtensions::RequireInChildren(character, _levelProvider);
    // Read before any transition here has changed the agent; a later read could take the weapon's
    // distance for the default.
    _defaultStoppingDistance = _agent->StoppingDistance();
}

float AgentStateWeaponStoppingDistance::MaxDistance() const {
    const WeaponConfig& config = _armWeaponState->Config();
    // The level is looked up on each call, so a new level counts from the next call.
    return config.GetMaxDistance(_levelProvider->GetLevelOf(config));
}

void AgentStateWeaponStoppingDistance::OnTransition(IFsa<EasyTriggerRef>&, IState<EasyTriggerRef>* oldState,
                                                    IState<EasyTriggerRef>* newState) {
    // Leaving comes before entering, so a transition from the state to itself ends on a fresh
    // weapon distance.
    if (oldState == _state) _agent->SetStoppingDistance(_defaultStoppingDistance);
    if (newState == _state) _agent->SetStoppingDistance(WeaponStoppingDistance());
}

void WeaponStoppingDistanceBasedOnAggressorDistance::OnAwaken() {
    _agent = &Agents::RequireAgent(this);
    ValidationExtensions::RequireInParent(this, _character);
    _dangerMemory = &DangerMemory::RequireFor(this);
    ValidationExtensions::Require(this, _stoppingDistance);
}

void WeaponStoppingDistanceBasedOnAggressorDistance::OnUpdate(float, IFsa<EasyTriggerRef>&) {
    ITarget* aggressor = nullptr;
    // The lookup runs first: without an aggressor, && skips the distance and the null pointer is
    // not read. The limit is inclusive: with the default 20, a distance of 20 is near and 20.1 is
    // not.
    const bool near =
        _dangerMemory->TryGetLastDangerSource(aggressor) &&
        glm::distance(_character->WorldPosition(), aggressor->WorldPosition()) <= _maxDistanceForWeapon;
    _agent->SetStoppingDistance(near ? _stoppingDistance->WeaponStoppingDistance()
                                     : _stoppingDistance->DefaultStoppingDistance());
}

}  // namespace game
