#pragma once

namespace game {

// A driver's throttle and speed limit instead of the defaults; the first that answers wins, each
// asked on its own.
class ICarStatsOverride {
public:
    virtual ~ICarStatsOverride() = default;
    virtual bool TryGetThrottle(float& throttle) = 0;
    virtual bool TryGetMaxSpeed(float& maxSpeed) = 0;
};

}  // namespace game
