#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <array>

namespace engine {

inline constexpr int kLayerCount = 32;

// Everything the renderer needs to know about the eye for one frame. Left-handed, Y up: the
// camera looks along its local +Z, +X is screen right.
struct CameraView {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfViewDegrees = 60.0f;  // vertical
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    float aspect = 16.0f / 9.0f;
    // Per-layer draw distance in metres; 0 means "up to the far plane".
    std::array<float, kLayerCount> layerCullDistances{};

    glm::vec3 Forward() const;
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // Pixel position (origin top-left, y down) and depth in metres along the view axis;
    // depth <= 0 means the point is behind the eye.
    glm::vec3 WorldToScreen(const glm::vec3& world, float screenWidth, float screenHeight) const;

    // Distance beyond which objects of `layer` are not drawn.
    float CullDistance(int layer) const;
};

// The six planes of a view-projection, for sphere tests. Normals point inwards.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    bool IntersectsSphere(const glm::vec3& centre, float radius) const;

private:
    std::array<glm::vec4, 6> _planes;
};

}  // namespace engine
