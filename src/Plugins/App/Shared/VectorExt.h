#pragma once

#include <glm/vec3.hpp>

namespace game {

// Helpers on the horizontal plane (x, z).
class VectorExt {
public:
    // The unit direction of v with its height dropped; zero when v is (nearly) vertical.
    static glm::vec3 ToDirectionWithoutY(const glm::vec3& v);
    // Squared distance ignoring height.
    static float GetSqrDistanceXZ(const glm::vec3& point1, const glm::vec3& point2);
};

}  // namespace game
