/*
 * Turns blocked time, sensor answers and speed into throttle and brake. The functions keep no
 * state, so the caller must carry the blocked time from one step to the next.
 */
#include "Plugins/App/AI/Vehicles/CarPedals.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {

namespace {
constexpr float kMinSteeringLength = 1e-5f;
}

CarPedals CarPedalRules::Choose(const CarPedalInputs& in) {
    if (in.waitedEnough && !in.forwardFree && in.backFree) return {-in.throttle, false, false};
    if (in.speed < in.speedLimit && in.forwardFree) return {in.throttle, false, false};
    return {0.0f, true, in.waitedTooMuch && !in.forwardFree && in.noDetour};
}

float CarPedalRules::NextBlockedTime(float elapsed, bool forwardFree, float dt, float coefficient) {
    if (!forwardFree) return elapsed + dt;
    // With a coefficient of 2, 1 s of blocked time and a dt of 0.1 s leave 0.95 s.
    return std::max(elapsed - dt / coefficient, 0.0f);
}

bool CarPedalRules::BrakesForTurn(glm::vec3 steering, glm::vec3 forward, float speed, float turnMaxSpeed,
                                  float turnDotThreshold) {
    steering.y = 0.0f;
    const float length = glm::length(steering);
    const glm::vec3 direction = length > kMinSteeringLength ? steering / length : glm::vec3(0.0f);
    // A zeroed direction has a dot of 0, which passes any threshold of 0 or above.
    return glm::dot(direction, forward) <= turnDotThreshold && speed > turnMaxSpeed;
}

}  // namespace game
