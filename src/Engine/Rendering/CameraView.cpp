/*
 * Builds the view and projection matrices from the camera values, projects points to pixels and
 * answers the culling questions. Frustum takes its planes from a combined matrix and tests spheres
 * against them in world space.
 */
#include "Engine/Rendering/CameraView.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine {

glm::vec3 CameraView::Forward() const {
    return rotation * glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::mat4 CameraView::ViewMatrix() const {
    // Inverse of the camera's rigid transform; with +Z forward this is the left-handed view.
    const glm::mat4 world = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::inverse(world);
}

glm::mat4 CameraView::ProjectionMatrix() const {
    return glm::perspectiveLH_NO(glm::radians(fieldOfViewDegrees), aspect, nearPlane, farPlane);
}

glm::vec3 CameraView::WorldToScreen(const glm::vec3& world, float screenWidth, float screenHeight) const {
    const glm::vec4 eye = ViewMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * eye;
    // Here w is the depth along the view; at zero or below, the divide would fail or mirror the
    // point, so only the depth is meaningful in this result.
    if (clip.w <= 0.0f) return {0.0f, 0.0f, eye.z};
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    // On a 1280x720 screen, ndc (0.5, 0.5) lands at x 960 and y 180.
    return {(ndc.x * 0.5f + 0.5f) * screenWidth, (0.5f - ndc.y * 0.5f) * screenHeight, eye.z};
}

float CameraView::CullDistance(int layer) const {
    if (layer < 0 || layer >= kLayerCount) return farPlane;
    const float distance = layerCullDistances[static_cast<std::size_t>(layer)];
    // A layer can shorten the draw distance but not extend it past the far plane.
    return distance > 0.0f && distance < farPlane ? distance : farPlane;
}

Frustum::Frustum(const glm::mat4& m) {
    // Gribb-Hartmann: rows of the matrix combined; glm is column-major, so row i is m[*][i].
    auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    _planes = {row(3) + row(0), row(3) - row(0), row(3) + row(1),
               row(3) - row(1), row(3) + row(2), row(3) - row(2)};
    // Unit normals make the plane test a true distance, comparable with a radius.
    for (glm::vec4& plane : _planes) plane /= glm::length(glm::vec3(plane));
}

bool Frustum::IntersectsSphere(const glm::vec3& centre, float radius) const {
    for (const glm::vec4& plane : _planes) {
        // Being wholly outside one plane is enough to reject; a sphere near a corner may pass
        // although it is out of view.
        if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
    }
    return true;
}

}  // namespace engine
