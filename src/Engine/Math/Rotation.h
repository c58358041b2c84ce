#pragma once

#include "Engine/Math/Vector.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

inline constexpr glm::quat kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Rotation whose forward (+Z) points along forward and whose up is as close
// to up as possible. When no such rotation exists (forward zero, or parallel
// to up) it returns fallback: pass the current rotation to keep it.
glm::quat LookRotation(glm::vec3 forward, glm::vec3 up = kUp, glm::quat fallback = kIdentityRotation);

// Rotation by angle degrees about axis (clockwise seen from the axis tip);
// identity for a zero axis.
glm::quat AngleAxis(float degrees, glm::vec3 axis);

// Angle in degrees, 0..180, between two rotations.
float Angle(glm::quat a, glm::quat b);

// Turns from towards to by at most maxDegrees, landing exactly on to.
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);

// Spherical interpolation on the short path, t clamped to 0..1.
glm::quat Slerp(glm::quat a, glm::quat b, float t);

// Euler angles in degrees: x pitch, y yaw, z roll. The rotation rolls about
// Z first, then pitches about X, then yaws about Y (q = yaw * pitch * roll),
// so +90 yaw turns forward into +X and +90 pitch turns forward down.
glm::quat Euler(glm::vec3 degrees);
inline glm::quat Euler(float x, float y, float z) {
    return Euler(glm::vec3{x, y, z});
}

// The inverse of Euler, each angle in 0..360. Pitch straight up or down
// leaves roll 0 and puts the whole turn into yaw.
glm::vec3 EulerAngles(glm::quat rotation);

}  // namespace engine
