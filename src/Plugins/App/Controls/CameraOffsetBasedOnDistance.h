#pragma once

#include "Engine/Core/Behaviour.h"

#include <glm/vec3.hpp>

namespace engine {
class CameraRig;
struct CameraRigState;
}  // namespace engine

namespace game {

// The lift between the two offsets for a camera that far from what it follows: the least offset
// at or inside the least distance, the most at or beyond the most distance.
glm::vec3 OffsetForDistance(float distance, float minDistance, float maxDistance, glm::vec3 minOffset,
                            glm::vec3 maxOffset);

// Lifts the camera as it moves away from its target, in the final stage of the rig on its object.
class CameraOffsetBasedOnDistance : public engine::Behaviour {
public:
    struct Settings {
        float minDistance = 0.0f;
        float maxDistance = 10.0f;
        glm::vec3 minOffset{0.0f};
        glm::vec3 maxOffset{0.0f, 1.0f, 0.0f};
    };

    CameraOffsetBasedOnDistance() = default;
    explicit CameraOffsetBasedOnDistance(const Settings& settings) : _settings(settings) {}

protected:
    void Awake() override;

private:
    void Correct(engine::CameraRigState& state) const;

    Settings _settings;
};

}  // namespace game
