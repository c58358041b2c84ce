#pragma once

#include <glm/vec2.hpp>

namespace game {

// Where the knob sits relative to its hinge for a finger at `offset` from the hinge: the finger
// itself, pulled back to the travel radius when it goes further.
glm::vec2 PlaceStick(glm::vec2 offset, float maxOffset);

// The knob's offset from the hinge as a deflection, each axis in -1 .. 1.
glm::vec2 StickDeflection(glm::vec2 knobOffset, float maxOffset);

// The travel radius of a knob placed at `restPosition` from its hinge; a knob placed on its hinge
// would have no room to move and divide by zero later, so it is a content error.
float StickTravelRadius(glm::vec2 restPosition);

}  // namespace game
