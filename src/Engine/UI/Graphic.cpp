/*
 * Multiplies colour and tint channel by channel, then scales alpha alone.
 */
#include "Engine/UI/Graphic.h"

namespace engine {

glm::vec4 Graphic::DrawColor() const {
    glm::vec4 color = _color * _tint;
    color.a *= EffectiveAlpha();
    return color;
}

}  // namespace engine
