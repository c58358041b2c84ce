#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace engine {
class UiElement;
}

namespace game {

// Where a point of the world shows through the main camera, in the units of `parent` from its
// lower-left corner; none without a camera or for a point behind the eye (its projection would
// come out mirrored).
std::optional<glm::vec2> WorldToCanvas(const engine::UiElement& parent, glm::vec3 world);

}  // namespace game
