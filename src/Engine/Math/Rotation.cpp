/*
 * Builds, compares, blends and converts rotations held as quaternions, with angles in degrees at
 * the interface. Input without a usable direction gives a fallback or the identity, and the
 * blending functions normalise what they interpolate.
 */
#include "Engine/Math/Rotation.h"

#include "Engine/Math/Scalar.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>

namespace engine {
namespace {

// Below this the cross product of up and forward gives no usable right axis.
constexpr float kDegenerateLengthSquared = 1e-12f;

// Keeps the result below 360, turning a full 360 into 0.
float Wrap360(float degrees) {
    const float wrapped = Repeat(degrees, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

glm::quat LookRotation(glm::vec3 forward, glm::vec3 up, glm::quat fallback) {
    const float forwardLengthSquared = glm::dot(forward, forward);
    // The negated comparison also sends NaN to the fallback.
    if (!(forwardLengthSquared > kDegenerateLengthSquared)) return fallback;
    const glm::vec3 z = forward / std::sqrt(forwardLengthSquared);
    // Left-handed: right = up x forward, so up (0,1,0) and forward (0,0,1) give +X.
    const glm::vec3 right = glm::cross(up, z);
    const float rightLengthSquared = glm::dot(right, right);
    // Scaling by up's squared length makes this a test of the angle between up and forward,
    // whatever up's length; a zero up fails too.
    if (!(rightLengthSquared > kDegenerateLengthSquared * glm::dot(up, up)) || !(rightLengthSquared > 0.0f))
        return fallback;
    const glm::vec3 x = right / std::sqrt(rightLengthSquared);
    const glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat AngleAxis(float degrees, glm::vec3 axis) {
    const float lengthSquared = glm::dot(axis, axis);
    if (!(lengthSquared > 0.0f)) return kIdentityRotation;
    return glm::angleAxis(degrees * kDegToRad, axis / std::sqrt(lengthSquared));
}

float Angle(glm::quat a, glm::quat b) {
    // q and -q are the same rotation, hence the absolute value; the cap keeps rounding from
    // pushing acos out of range.
    const float dot = std::min(std::fabs(glm::dot(a, b)), 1.0f);
    // Treat rotations this close as equal; acos is too steep near 1 to trust.
    if (dot > 1.0f - 1e-6f) return 0.0f;
    return std::acos(dot) * 2.0f * kRadToDeg;
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // Equal rotations leave here before the division. Otherwise 30 of 90 degrees means a third of
    // the way.
    if (angle == 0.0f || maxDegrees >= angle) return to;
    return glm::normalize(glm::slerp(from, to, maxDegrees / angle));
}

glm::quat Slerp(glm::quat a, glm::quat b, float t) {
    return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

glm::quat Euler(glm::vec3 degrees) {
    // Applied from right to left: roll about z, then pitch about x, then yaw about y.
    return AngleAxis(degrees.y, kUp) * AngleAxis(degrees.x, kRight) * AngleAxis(degrees.z, kForward);
}

glm::vec3 EulerAngles(glm::quat rotation) {
    // m[column][row] of R = Ry * Rx * Rz; m[2][1] = -sin(pitch).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    float yaw;
    float roll;
    if (std::fabs(sinPitch) < 0.999999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, yaw and roll turn about the same axis, so yaw takes the
        // whole turn and roll is 0.
        yaw = std::atan2(-m[0][2], m[0][0]);
        roll = 0.0f;
    }
    return {Wrap360(pitch * kRadToDeg), Wrap360(yaw * kRadToDeg), Wrap360(roll * kRadToDeg)};
}

}  // namespace engine
