/*
 * Answers with fixed driving values while the state machine's current state is the one found at
 * Awake, and otherwise with false and zero.
 */
#include "Plugins/App/AI/Vehicles/Overrides/StateStatsOverride.h"

#include "Plugins/App/AI/StateLookup.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"

#include "Engine/Core/GameObject.h"

namespace game {

void StateStatsOverride::Awake() {
    RequireStateAndFsa(this, _state, _fsa);
}

// The null check makes questions asked before Awake answer false. The state is compared by
// identity, so another state does not match.
bool StateStatsOverride::IsActive() const {
    return GetGameObject().ActiveInHierarchy() && _fsa != nullptr && _fsa->CurrentState() == _state;
}

bool StateStatsOverride::TryGetThrottle(float& throttle) {
    const bool active = IsActive();
    throttle = active ? _throttle : 0.0f;
    return active;
}

bool StateStatsOverride::TryGetMaxSpeed(float& maxSpeed) {
    const bool active = IsActive();
    maxSpeed = active ? _maxSpeed : 0.0f;
    return active;
}

}  // namespace game
