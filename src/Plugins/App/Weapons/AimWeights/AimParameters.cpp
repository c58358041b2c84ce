/*
 * Supplies the summands and the modifier from which a target's score is built. Distance and screen
 * position each give a penalty of 0 or less, plus a limit that rules a target out. The modifier
 * then scales the sum for the target chosen last frame.
 */
#include "Plugins/App/Weapons/AimWeights/AimParameters.h"

#include "Plugins/App/Characters/Character.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Rendering/Camera.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace game {

float AimDistanceParameter::Distance(const ITarget& target, const AimContext& context) const {
    if (context.Player == nullptr) throw engine::ArgumentNullException("context.Player");
    return glm::distance(context.Player->GetTransform().Position(), target.WorldPosition());
}

float AimDistanceParameter::GetValue(const ITarget& target, const AimContext& context) const {
    // With the default weight 1 and limit 25, a target 10 away scores -0.4 and one at the limit
    // -1.
    return -(Distance(target, context) / _maxDistance) * _weight;
}

bool AimDistanceParameter::IsAppropriate(const ITarget& target, const AimContext& context) const {
    return Distance(target, context) <= _maxDistance;
}

void AimViewportParameter::Start() {
    if (_camera == nullptr) _camera = engine::Camera::Main();
}

// Pixel (960, 270) on a 1920 by 1080 screen gives (0.5, 0.75). Without a camera this fails for
// every target, so IsAppropriate rejects them all.
bool AimViewportParameter::TryGetViewport(const ITarget& target, glm::vec2& viewport) const {
    if (_camera == nullptr) return false;
    const glm::vec3 screen = _camera->WorldToScreenPoint(target.WorldPosition());
    if (screen.z <= 0.0f) return false;
    // Screen pixels run from the top left; the viewport from the lower left.
    viewport = {screen.x / float(_camera->PixelWidth()), 1.0f - screen.y / float(_camera->PixelHeight())};
    return true;
}

float AimViewportParameter::GetValue(const ITarget& target, const AimContext&) const {
    glm::vec2 viewport;
    // IsAppropriate already rejects such a target; the huge penalty keeps it last if it is scored
    // anyway.
    if (!TryGetViewport(target, viewport)) return -_settings.weight * 1e6f;
    return -_settings.weight * glm::distance(viewport, _settings.desiredViewport);
}

bool AimViewportParameter::IsAppropriate(const ITarget& target, const AimContext&) const {
    glm::vec2 viewport;
    if (!TryGetViewport(target, viewport)) return false;
    // Each axis is checked alone. The defaults accept -0.3 to 1.3, so targets somewhat off the
    // screen still count.
    return std::abs(viewport.x - _settings.desiredViewport.x) <= _settings.maxViewportDistance.x &&
           std::abs(viewport.y - _settings.desiredViewport.y) <= _settings.maxViewportDistance.y;
}

void LastTargetWeightModifier::Apply(const ITarget& target, float& weight, const AimContext& context) const {
    // Matched by address, so a null LastTarget matches nothing. The weight here is the summed
    // score: -0.4 times 1.25 becomes -0.5.
    if (&target == context.LastTarget) weight *= _coefficient;
}

}  // namespace game
