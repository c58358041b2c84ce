#pragma once

#include "Engine/Core/Behaviour.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <limits>

namespace engine {
class PhysicsWorld;
struct CameraRigState;
}  // namespace engine

namespace game {

// Keeps the rig's eye out of the static world: after the other corrections, a sphere swept from
// the target to the wanted eye stops the eye short of the first wall, ground or roof it meets.
// The eye snaps in at once (a wall between the player and the camera must never be seen from
// inside) and eases back out once the way is clear.
class CameraObstacleAvoidance : public engine::Behaviour {
public:
    struct Settings {
        // About the near plane's corners, so the near plane never cuts into a wall.
        float radius = 0.2f;
        // Room left between the swept sphere and what it hit.
        float margin = 0.05f;
        // Keeps the eye off the target itself, where the look direction would be undefined.
        float minDistance = 0.1f;
        // Seconds to close most of the gap when easing back out.
        float easeOutTime = 0.35f;
        std::uint32_t layerMask = 0;  // 0: the game's static layers
    };

    CameraObstacleAvoidance() : CameraObstacleAvoidance(Settings{}) {}
    explicit CameraObstacleAvoidance(const Settings& settings);

    // Distance from the target the eye was allowed last frame.
    float AllowedDistance() const { return _distance; }

protected:
    void Awake() override;

private:
    void Correct(engine::CameraRigState& state);
    // How far along a free line from the target the eye may go, before the minimum and easing.
    float FreeDistance(const engine::PhysicsWorld& physics, glm::vec3 target, glm::vec3 direction,
                       float wanted) const;

    Settings _settings;
    float _distance = std::numeric_limits<float>::infinity();
};

}  // namespace game
