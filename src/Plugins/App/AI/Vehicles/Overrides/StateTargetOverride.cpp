/*
 * Offers a driving target only in one state of the machine. The base class checks the state and
 * then hands over to the derived class, which here supplies the aggressor's current position.
 */
#include "Plugins/App/AI/Vehicles/Overrides/StateTargetOverride.h"

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/AI/StateLookup.h"
#include "Plugins/App/Characters/ITarget.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"

#include "Engine/Core/GameObject.h"

namespace game {

void StateTargetOverride::Awake() {
    RequireStateAndFsa(this, _state, _fsa);
}

bool StateTargetOverride::TryGetTarget(glm::vec3& position) {
    position = glm::vec3(0.0f);
    if (!GetGameObject().ActiveInHierarchy() || _fsa == nullptr || _fsa->CurrentState() != _state)
        return false;
    return TryGetTargetWhenInState(position);
}

void DangerStateTargetOverride::Awake() {
    // Without the base call the machine would stay null and TryGetTarget would always answer
    // false.
    StateTargetOverride::Awake();
    _dangerMemory = &DangerMemory::RequireFor(this);
}

bool DangerStateTargetOverride::TryGetTargetWhenInState(glm::vec3& position) {
    ITarget* aggressor = nullptr;
    // With no aggressor to name, the caller is left with the zero position and false.
    if (!_dangerMemory->TryGetLastDangerSource(aggressor)) return false;
    position = aggressor->WorldPosition();
    return true;
}

}  // namespace game
