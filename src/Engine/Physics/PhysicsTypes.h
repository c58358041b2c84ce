#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <span>

namespace engine {

class Collider;
class Rigidbody;

// One hit of a ray or shape cast. rigidbody is the body the collider belongs to
// (null for static colliders).
struct RaycastHit {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
};

// A contact as seen by the receiver of a collision report: normal points from
// the other collider towards this one (the direction this one is pushed).
struct ContactPoint {
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
    float separation = 0.0f;
};

// A collision report for one pair of bodies. The contacts are valid for the
// duration of the callback only.
class Collision {
public:
    // The other side (its first contact's collider); null in an exit whose colliders are gone.
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the other side's body, null for static geometry
    glm::vec3 impulse{0.0f};         // total impulse applied to the receiver this step
    std::span<const ContactPoint> contacts;
};

enum class ForceMode : std::int32_t { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

enum class RigidbodyConstraints : std::int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasFlag(RigidbodyConstraints value, RigidbodyConstraints flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) ==
           static_cast<std::int32_t>(flag);
}

enum class RigidbodyInterpolation : std::int32_t { None = 0, Interpolate = 1, Extrapolate = 2 };

}  // namespace engine
