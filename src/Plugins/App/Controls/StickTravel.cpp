/*
 * Vector math for a joystick knob: its rest position gives the travel radius, which then limits
 * and scales its offset.
 */
#include "Plugins/App/Controls/StickTravel.h"

#include "Engine/Core/Errors.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <string>

namespace game {

glm::vec2 PlaceStick(glm::vec2 offset, float maxOffset) {
    const float length = glm::length(offset);
    // With radius 5, (6, 8) has length 10 and is halved to (3, 4), keeping its direction.
    return length > maxOffset ? offset * (maxOffset / length) : offset;
}

glm::vec2 StickDeflection(glm::vec2 knobOffset, float maxOffset) {
    return knobOffset / maxOffset;
}

float StickTravelRadius(glm::vec2 restPosition) {
    const float radius = glm::length(restPosition);
    // The negated test also catches NaN, for which every ordered comparison is false.
    if (!(radius > 0.0f) || !std::isfinite(radius))
        throw engine::ArgumentOutOfRangeException(
            "stickMaxOffset", "The stick must be placed away from its hinge to give it room to travel.",
            std::to_string(radius));
    return radius;
}

}  // namespace game
