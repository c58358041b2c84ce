#pragma once

#include "Plugins/App/AI/Vehicles/Overrides/ICarStatsOverride.h"

#include "Engine/Core/Component.h"

#include <limits>

namespace game {

class EasyFsa;
class EasyState;

// The driver's throttle and speed limit while the machine is in the state this sits under (a
// fleeing driver floors it).
class StateStatsOverride final : public engine::Component, public ICarStatsOverride {
public:
    explicit StateStatsOverride(float throttle = 1.0f,
                                float maxSpeed = std::numeric_limits<float>::infinity())
        : _throttle(throttle), _maxSpeed(maxSpeed) {}

    bool TryGetThrottle(float& throttle) override;
    bool TryGetMaxSpeed(float& maxSpeed) override;

protected:
    void Awake() override;

private:
    bool IsActive() const;

    float _throttle;
    float _maxSpeed;
    EasyFsa* _fsa = nullptr;
    EasyState* _state = nullptr;
};

}  // namespace game
