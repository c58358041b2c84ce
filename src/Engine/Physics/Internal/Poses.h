#pragma once

#include "Engine/Core/Transform.h"
#include "Engine/Physics/Internal/PhysicsScene.h"

namespace engine::detail {

inline btTransform MakePose(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

// World position and rotation from the local values up the hierarchy: the transform's own
// composition (parent, then translate, rotate, scale), done with vectors instead of matrices
// because every collider and body is read every step.
void ReadWorldPose(const Transform& transform, glm::vec3& position, glm::quat& rotation);

inline btTransform WorldPose(const Transform& transform) {
    glm::vec3 position;
    glm::quat rotation;
    ReadWorldPose(transform, position, rotation);
    return MakePose(position, rotation);
}

// Pose of a transform in the frame of an ancestor's, without scale.
inline btTransform RelativePose(const Transform& transform, const Transform& ancestor) {
    if (&transform == &ancestor) return btTransform::getIdentity();
    return WorldPose(ancestor).inverseTimes(WorldPose(transform));
}

glm::vec3 LossyScale(const Transform& transform);

// Poses computed from world values wobble in the last bits; this much is no move.
bool NearlySamePose(const btTransform& a, const btTransform& b);

}  // namespace engine::detail
