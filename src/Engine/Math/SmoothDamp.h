/*
 * Advances a value and its velocity by one time step of a damped spring, as a template shared by
 * float and glm::vec3. The ClampLength and Dot overloads give both types the same operations, so
 * SmoothDampStep needs no case for either.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine::detail {

// The one critically damped spring behind both SmoothDamp overloads (the
// usual closed-form step with a polynomial stand-in for exp).
inline float ClampLength(float change, float maxLength) {
    return std::clamp(change, -maxLength, maxLength);
}
inline glm::vec3 ClampLength(glm::vec3 change, float maxLength) {
    const float lengthSquared = glm::dot(change, change);
    // Also returns a zero change, which would otherwise divide by zero.
    if (lengthSquared <= maxLength * maxLength) return change;
    return change * (maxLength / std::sqrt(lengthSquared));
}
inline float Dot(float a, float b) {
    return a * b;
}
inline float Dot(glm::vec3 a, glm::vec3 b) {
    return glm::dot(a, b);
}

template <typename V>
V SmoothDampStep(V current, V target, V& velocity, float smoothTime, float deltaTime, float maxSpeed) {
    // Written as a negation so that NaN leaves the state untouched too.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const V originalTarget = target;
    // Limiting the distance to maxSpeed * smoothTime limits the speed; target then moves so that
    // current is still target + change.
    const V change = ClampLength(current - target, maxSpeed * smoothTime);
    target = current - change;

    const V temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    V output = target + (change + temp) * decay;

    // Never overshoot: landing past the target means we arrived.
    if (Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        velocity = V(0.0f);
    }
    return output;
}

}  // namespace engine::detail
