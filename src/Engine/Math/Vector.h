#pragma once

#include <glm/vec3.hpp>

#include <limits>

namespace engine {

// The world is left-handed: +X right, +Y up, +Z forward.
inline constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};

// Moves current towards target by at most maxDistance, landing exactly on it.
glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDistance);

// Unsigned angle in degrees, 0..180; 0 when either vector is (nearly) zero.
float Angle(glm::vec3 from, glm::vec3 to);

// Angle from `from` to `to` in degrees, positive when turning clockwise about
// axis as seen from its tip looking down; about kUp, positive is to the right.
float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis);

// Vector form of the critically damped spring: same rules as the float one,
// maxSpeed limits the length of the change.
glm::vec3 SmoothDamp(glm::vec3 current, glm::vec3 target, glm::vec3& velocity, float smoothTime,
                     float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace engine
