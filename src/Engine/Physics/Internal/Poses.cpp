/*
 * Reads world position, rotation and scale out of the transform hierarchy and decides whether two
 * poses differ enough to count as a move.
 */
#include "Engine/Physics/Internal/Poses.h"

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

namespace engine::detail {

glm::vec3 LossyScale(const Transform& transform) {
    // Column lengths carry no sign, so an axis mirrored with scale -2 reads as 2.
    const glm::mat4 m = transform.LocalToWorldMatrix();
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

void ReadWorldPose(const Transform& transform, glm::vec3& position, glm::quat& rotation) {
    position = transform.LocalPosition();
    rotation = transform.LocalRotation();
    for (const Transform* parent = transform.Parent(); parent; parent = parent->Parent()) {
        position = parent->LocalPosition() + parent->LocalRotation() * (parent->LocalScale() * position);
        rotation = parent->LocalRotation() * rotation;
    }
}

bool NearlySamePose(const btTransform& a, const btTransform& b) {
    constexpr float kPosition = 1e-5f;
    constexpr float kRotation = 1e-6f;
    if ((a.getOrigin() - b.getOrigin()).length2() > kPosition * kPosition) return false;
    const btQuaternion qa = a.getRotation();
    const btQuaternion qb = b.getRotation();
    // q and -q are the same rotation, hence the abs; the dot is the cosine of half the angle, so
    // 1e-6 lets about 0.0028 radians pass.
    return 1.0f - std::abs(qa.dot(qb)) < kRotation;
}

}  // namespace engine::detail
