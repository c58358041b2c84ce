/*
 * Adds a final stage to the rig that maps the camera's distance from its target to an offset and
 * adds it to the pending position correction.
 */
#include "Plugins/App/Controls/CameraOffsetBasedOnDistance.h"

#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Transform.h"
#include "Engine/Rendering/CameraRig.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {

glm::vec3 OffsetForDistance(float distance, float minDistance, float maxDistance, glm::vec3 minOffset,
                            glm::vec3 maxOffset) {
    // Equal bounds would divide by zero, so they give the least offset. With the default settings
    // a distance of 5 gives 0.5, a lift of half a unit.
    const float t = minDistance == maxDistance
                        ? 0.0f
                        : std::clamp((distance - minDistance) / (maxDistance - minDistance), 0.0f, 1.0f);
    return minOffset + (maxOffset - minOffset) * t;
}

void CameraOffsetBasedOnDistance::Awake() {
    engine::CameraRig* rig = nullptr;
    ValidationExtensions::Require(this, rig);
    rig->AddFinalStage([this](const engine::CameraRig&, engine::CameraRigState& state) {
        if (Enabled()) Correct(state);
    });
}

void CameraOffsetBasedOnDistance::Correct(engine::CameraRigState& state) const {
    // Measured without the pending correction, so offsets already added there do not alter the
    // lift.
    const float distance = glm::distance(state.correctedPosition, state.followPosition);
    state.positionCorrection += OffsetForDistance(distance, _settings.minDistance, _settings.maxDistance,
                                                  _settings.minOffset, _settings.maxOffset);
}

}  // namespace game
