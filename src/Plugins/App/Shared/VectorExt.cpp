/*
 * Drops the height from vectors to get directions and squared distances on the ground plane.
 */
#include "Plugins/App/Shared/VectorExt.h"

#include <cmath>

namespace game {

glm::vec3 VectorExt::ToDirectionWithoutY(const glm::vec3& v) {
    const float length = std::sqrt(v.x * v.x + v.z * v.z);
    // The threshold avoids dividing by zero; (3, 7, 4) gives (0.6, 0, 0.8).
    if (length > 1e-5f) return {v.x / length, 0.0f, v.z / length};
    return glm::vec3(0.0f);
}

float VectorExt::GetSqrDistanceXZ(const glm::vec3& point1, const glm::vec3& point2) {
    const float dx = point1.x - point2.x;
    const float dz = point1.z - point2.z;
    return dx * dx + dz * dz;
}

}  // namespace game
