/*
 * Steps and smooths glm::vec3 values and measures angles between them; SmoothDamp hands over to
 * the same spring step as the float version.
 */
#include "Engine/Math/Vector.h"

#include "Engine/Math/Scalar.h"
#include "Engine/Math/SmoothDamp.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace engine {

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance) {
    const glm::vec3 toTarget = target - current;
    const float distanceSquared = glm::dot(toTarget, toTarget);
    // A negative maxDistance squares to a positive number, so without the sign check it would snap
    // to target instead of moving away.
    if (distanceSquared == 0.0f || (maxDistance >= 0.0f && distanceSquared <= maxDistance * maxDistance))
        return target;
    return current + toTarget * (maxDistance / std::sqrt(distanceSquared));
}

float Angle(glm::vec3 from, glm::vec3 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos yields NaN.
    const float cosine = std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f);
    return std::acos(cosine) * kRadToDeg;
}

float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
    const float angle = Angle(from, to);
    // About kUp, kForward to kRight has the cross product kUp, so the result is +90.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed) {
    return detail::SmoothDampStep(current, target, velocity, smoothTime, deltaTime, maxSpeed);
}

}  // namespace engine
