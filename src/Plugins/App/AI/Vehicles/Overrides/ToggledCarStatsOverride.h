#pragma once

#include "Plugins/App/AI/Vehicles/Overrides/ICarStatsOverride.h"

#include "Engine/Core/Behaviour.h"

namespace game {

// A throttle and speed limit a mission switches on (a gangster car sent off at a given speed);
// off again when its object is switched off, so a reused character starts without it.
class ToggledCarStatsOverride final : public engine::Behaviour, public ICarStatsOverride {
public:
    // Only while its own object is active.
    void Activate(float throttle, float maxSpeed);
    bool TryGetThrottle(float& throttle) override;
    bool TryGetMaxSpeed(float& maxSpeed) override;

protected:
    // Created switched off.
    void Awake() override { SetEnabled(false); }
    void OnDisable() override;

private:
    float _throttle = 0.0f;
    float _maxSpeed = 0.0f;
};

}  // namespace game
