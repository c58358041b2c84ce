/*
 * Stores a throttle and a speed limit and offers them while the component is enabled. Both getters
 * write their value even when they answer false, so callers must go by the result.
 */
#include "Plugins/App/AI/Vehicles/Overrides/ToggledCarStatsOverride.h"

#include "Engine/Core/GameObject.h"

namespace game {

void ToggledCarStatsOverride::Activate(float throttle, float maxSpeed) {
    if (!GetGameObject().ActiveSelf()) return;
    _throttle = throttle;
    _maxSpeed = maxSpeed;
    SetEnabled(true);
}

bool ToggledCarStatsOverride::TryGetThrottle(float& throttle) {
    throttle = _throttle;
    return IsActiveAndEnabled();
}

bool ToggledCarStatsOverride::TryGetMaxSpeed(float& maxSpeed) {
    maxSpeed = _maxSpeed;
    return IsActiveAndEnabled();
}

void ToggledCarStatsOverride::OnDisable() {
    // Otherwise the component would come back enabled with its object.
    if (!GetGameObject().ActiveInHierarchy()) SetEnabled(false);
}

}  // namespace game
