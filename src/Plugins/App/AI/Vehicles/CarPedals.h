#pragma once

#include <glm/vec3.hpp>

namespace game {

// The pedal choice of a driver, apart from the car: what the blocked-timer, the sensors and the
// detour search say decides throttle and brake.
struct CarPedalInputs {
    bool waitedEnough = false;   // blocked for the reverse delay
    bool waitedTooMuch = false;  // blocked for the give-up time
    bool forwardFree = true;
    bool backFree = true;
    bool noDetour = false;  // no usable detour path
    float speed = 0.0f;
    float speedLimit = 10.0f;
    float throttle = 0.25f;
};

struct CarPedals {
    float throttle = 0.0f;
    bool brake = true;
    bool cantReverse = false;  // stuck with no way out: the driver should give up
};

class CarPedalRules {
public:
    // First matching row: back up when blocked long enough with the rear free; drive while under
    // the limit and free ahead; otherwise brake (and give up when blocked too long with no detour).
    static CarPedals Choose(const CarPedalInputs& in);
    // Blocked time rises with dt and falls coefficient times slower, never below 0.
    static float NextBlockedTime(float elapsed, bool forwardFree, float dt, float coefficient);
    // A fast car heading into a sharp turn brakes: flattened steering against the car's forward
    // at or below the dot threshold, above the turn speed. A vanishing direction counts as a turn.
    static bool BrakesForTurn(glm::vec3 steering, glm::vec3 forward, float speed, float turnMaxSpeed,
                              float turnDotThreshold);
};

}  // namespace game
