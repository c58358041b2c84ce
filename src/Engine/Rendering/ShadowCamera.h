#pragma once

#include "Engine/Rendering/CameraView.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The sun's orthographic camera for one frame's shadow map, fitted around what the eye sees up
// to the shadow distance, with the sizes the shaders need to keep a shadow at its caster.
struct ShadowCamera {
    glm::mat4 viewProjection{1.0f};
    float texelSize = 0.0f;   // metres covered by one shadow-map texel
    float depthRange = 1.0f;  // metres from the map's near to its far plane

    // The light-space box holds the eye's view slice up to `distance` (its size rounded up in
    // steps, its centre snapped to whole texels, so shadows keep still while the eye moves),
    // reaching `casterReach` metres towards the sun for casters outside the view.
    static ShadowCamera Fit(const CameraView& eye, const glm::vec3& sunDirection, float distance, int mapSize,
                            float casterReach = 250.0f);
};

}  // namespace engine
