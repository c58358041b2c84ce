#include "Engine/Rendering/ShadowCamera.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

ShadowCamera ShadowCamera::Fit(const CameraView& eye, const glm::vec3& sunDirection, float distance,
                               int mapSize, float casterReach) {
    ShadowCamera fitted;
    if (distance <= 0.0f || mapSize <= 0) return fitted;
    const glm::vec3 toSun = -glm::normalize(sunDirection);
    const glm::vec3 up = std::abs(toSun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    const glm::mat4 view = glm::lookAtLH(glm::vec3(0.0f), -toSun, up);

    // The corners of the eye's view slice, in the sun's view.
    const float tanY = std::tan(glm::radians(eye.fieldOfViewDegrees) * 0.5f);
    const float tanX = tanY * eye.aspect;
    const float nearDepth = std::min(eye.nearPlane, distance);
    const glm::mat3 axes = glm::mat3_cast(eye.rotation);
    glm::vec3 low(1e30f);
    glm::vec3 high(-1e30f);
    for (const float depth : {nearDepth, distance}) {
        for (const float sx : {-1.0f, 1.0f}) {
            for (const float sy : {-1.0f, 1.0f}) {
                const glm::vec3 corner =
                    eye.position + axes * glm::vec3(sx * tanX * depth, sy * tanY * depth, depth);
                const glm::vec3 light = glm::vec3(view * glm::vec4(corner, 1.0f));
                low = glm::min(low, light);
                high = glm::max(high, light);
            }
        }
    }

    // A square map; its size changes in steps of a tenth of the distance, so turning the view
    // rarely rescales it.
    const float step = distance * 0.1f;
    const float half = std::ceil(std::max(high.x - low.x, high.y - low.y) * 0.5f / step) * step;
    fitted.texelSize = 2.0f * half / float(mapSize);
    glm::vec2 centre = (glm::vec2(low) + glm::vec2(high)) * 0.5f;
    centre = glm::floor(centre / fitted.texelSize) * fitted.texelSize;
    // The sun's view looks along the light: casters between the sun and the slice have lower z.
    const float nearZ = low.z - casterReach;
    const float farZ = high.z + 1.0f;
    fitted.depthRange = farZ - nearZ;
    const glm::mat4 projection =
        glm::orthoLH_NO(centre.x - half, centre.x + half, centre.y - half, centre.y + half, nearZ, farZ);
    fitted.viewProjection = projection * view;
    return fitted;
}

}  // namespace engine
