#pragma once

#include "Engine/Rendering/Color.h"

#include <glm/vec3.hpp>

namespace engine {

// One sun, a gradient sky and distance fog: the whole lighting model.
struct Environment {
    glm::vec3 sunDirection{-0.35f, -0.8f, 0.45f};  // the way the light travels
    Color sunColor{1.0f, 0.95f, 0.85f};
    Color skyZenith = Color::FromBytes(70, 130, 210);
    Color skyHorizon = Color::FromBytes(185, 210, 235);
    Color groundAmbient = Color::FromBytes(95, 90, 85);
    float ambientStrength = 0.75f;
    float fogDensity = 0.0035f;  // exponential-squared, per metre
};

}  // namespace engine
