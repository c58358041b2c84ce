/*
 * Projects a world point to pixels, then rescales it to the parent's size.
 */
#include "Plugins/App/UI/WorldToCanvas.h"

#include "Engine/Rendering/Camera.h"
#include "Engine/UI/UiElement.h"

namespace game {

std::optional<glm::vec2> WorldToCanvas(const engine::UiElement& parent, glm::vec3 world) {
    const engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr || camera->PixelWidth() <= 0 || camera->PixelHeight() <= 0) return std::nullopt;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    // Written as a negation so that a NaN depth is refused too.
    if (!(screen.z > 0.0f)) return std::nullopt;
    // In a 1280 x 720 view, pixel (320, 180) becomes (0.25, 0.75).
    const glm::vec2 viewport{screen.x / static_cast<float>(camera->PixelWidth()),
                             1.0f - screen.y / static_cast<float>(camera->PixelHeight())};
    return viewport * parent.Size();
}

}  // namespace game
