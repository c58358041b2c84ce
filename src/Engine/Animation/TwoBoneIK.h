#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Transform;

// Bends a three-joint chain (upper, lower, end) so the end reaches toward target, keeping the
// bend in the plane it already has. Weight 0 leaves the pose, 1 reaches fully; the end's world
// rotation moves toward targetRotation by rotationWeight. Targets beyond reach straighten the
// chain toward them.
void SolveTwoBoneIK(Transform& upper, Transform& lower, Transform& end, const glm::vec3& target,
                    const glm::quat& targetRotation, float positionWeight, float rotationWeight);

}  // namespace engine
