#pragma once

#include "Engine/Core/Transform.h"
#include "Engine/Physics/Internal/PhysicsScene.h"

namespace engine::detail {

inline btTransform MakePose(const glm::vec3& position, const glm::quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

inline btTransform WorldPose(const Transform& transform) {
    return MakePose(transform.Position(), transform.Rotation());
}

// Pose of a transform in the frame of an ancestor's, without scale.
inline btTransform RelativePose(const Transform& transform, const Transform& ancestor) {
    if (&transform == &ancestor) return btTransform::getIdentity();
    const glm::quat inverse = glm::inverse(ancestor.Rotation());
    return MakePose(inverse * (transform.Position() - ancestor.Position()), inverse * transform.Rotation());
}

glm::vec3 LossyScale(const Transform& transform);

// Poses computed from world values wobble in the last bits; this much is no move.
bool NearlySamePose(const btTransform& a, const btTransform& b);

}  // namespace engine::detail
