/*
 * Adds a final stage to the rig that measures the line from the target to the wanted eye, finds
 * how much of it is free and moves the eye along it. The distance used is kept between frames,
 * which is what lets the eye ease outwards.
 */
#include "Plugins/App/Controls/CameraObstacleAvoidance.h"

#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Rendering/CameraRig.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr std::uint32_t kStaticLayers =
    LayerBit(GameLayer::Default) | LayerBit(GameLayer::Ground) | LayerBit(GameLayer::Building);

}  // namespace

CameraObstacleAvoidance::CameraObstacleAvoidance(const Settings& settings) : _settings(settings) {
    if (_settings.layerMask == 0) _settings.layerMask = kStaticLayers;
}

void CameraObstacleAvoidance::Awake() {
    engine::CameraRig* rig = nullptr;
    ValidationExtensions::Require(this, rig);
    rig->AddFinalStage([this](const engine::CameraRig&, engine::CameraRigState& state) {
        // The stage stays registered, so being enabled is checked on each run.
        if (Enabled()) Correct(state);
    });
}

float CameraObstacleAvoidance::FreeDistance(const engine::PhysicsWorld& physics, glm::vec3 target,
                                            glm::vec3 direction, float wanted) const {
    float free = wanted;
    engine::RaycastHit hit;
    if (physics.SphereCast(target, _settings.radius, direction, hit, wanted, _settings.layerMask, false))
        free = std::min(free, hit.distance - _settings.margin);
    // A sweep ignores what its sphere touches at the start, as a wall at the player's back does:
    // the ray still sees it.
    if (physics.Raycast(target, direction, hit, wanted + _settings.radius, _settings.layerMask, false))
        free = std::min(free, hit.distance - _settings.radius - _settings.margin);
    // Can be negative close to a wall: a ray hit at 0.2 gives -0.05 with the default settings, and
    // the caller raises that to the minimum.
    return free;
}

void CameraObstacleAvoidance::Correct(engine::CameraRigState& state) {
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(GetWorld());
    if (!physics) throw engine::InvalidOperationException("The camera needs the world's physics.");
    const glm::vec3 target = state.followPosition;
    // Includes the pending correction, so the line ends where the eye would really be.
    const glm::vec3 offset = state.correctedPosition + state.positionCorrection - target;
    const float wanted = glm::length(offset);
    // Also keeps the division below away from a zero length.
    if (!(wanted > _settings.minDistance)) return;
    const glm::vec3 direction = offset / wanted;

    const float allowed = std::max(FreeDistance(*physics, target, direction, wanted), _settings.minDistance);
    const float dt = GetWorld().GetTime().DeltaTime();
    // The stored distance starts infinite, so the first run takes this branch and the easing never
    // works with infinity. When easing, a frame as long as easeOutTime leaves about 5% of the gap:
    // 2 shrinks to 0.1.
    if (allowed <= _distance || dt <= 0.0f || _settings.easeOutTime <= 0.0f)
        _distance = allowed;
    else
        _distance = allowed + (_distance - allowed) * std::exp(-3.0f * dt / _settings.easeOutTime);

    state.correctedPosition = target + direction * _distance;
    // Already part of the new position; keeping it would apply it twice.
    state.positionCorrection = glm::vec3(0.0f);
}

}  // namespace game
