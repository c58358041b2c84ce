/*
 * Switches the character's navigation agent off when he starts entering a car and on again once he
 * has exited, driven by the events of his vehicle component.
 */
#include "Plugins/App/AI/Vehicles/DisableAgentWhenInVehicle.h"

#include "Plugins/App/AI/Movement/Agents.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"

#include "Engine/Navigation/NavMeshAgent.h"

namespace game {

void DisableAgentWhenInVehicle::Awake() {
    _characterInVehicle = &CharacterInVehicle::OfCharacterAbove(*this);
    _agent = &Agents::RequireAgent(this);
}

// The subscriptions last only while this component is enabled; events raised in between leave the
// agent as it was.
void DisableAgentWhenInVehicle::OnEnable() {
    _entering = _characterInVehicle->StartedEntering().Subscribe(
        [this](CarSit&) { _agent->SetEnabled(false); }, this);
    _exited = _characterInVehicle->Exited().Subscribe(
        [this](CarSit&, CharacterInVehicle::ExitType) { _agent->SetEnabled(true); }, this);
}

void DisableAgentWhenInVehicle::OnDisable() {
    _characterInVehicle->StartedEntering().Unsubscribe(_entering);
    _characterInVehicle->Exited().Unsubscribe(_exited);
}

}  // namespace game
