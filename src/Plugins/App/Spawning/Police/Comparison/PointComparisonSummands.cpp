/*
 * Rates points by distance to the player, by the camera's view and by what stands around them.
 * Each measure gives 0 when it does not apply, so the results can be added up. The distance and
 * obstruction ratings need Awake to have run first, unless a player transform was passed in; the
 * view rating finds its camera when first asked.
 */
#include "Plugins/App/Spawning/Police/Comparison/PointComparisonSummands.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Rendering/Camera.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <array>
#include <cmath>

namespace game {

void PointComparisonSummand_DistanceToPlayer::Awake() {
    if (_player != nullptr) return;
    Player* player = nullptr;
    SceneCache::RequireAnywhereCached(this, player);
    _player = &player->GetCharacter().GetTransform();
}

float PointComparisonSummand_DistanceToPlayer::GetValueOf(glm::vec3 point) const {
    const glm::vec3 player = _player->Position();
    const float d = glm::length(glm::vec2(point.x - player.x, point.z - player.z));
    // Both limits count as inside. With weight 1, extra -100 and limits 10 and 50, a distance of
    // 30 gives -70 and one of 60 gives 0.
    if (d < _settings.minDistance || d > _settings.maxDistance) return 0.0f;
    return d * _settings.weight + _settings.extraValue;
}

float PointComparisonSummand_FOV::GetValueOf(glm::vec3 point) const {
    if (_camera == nullptr) {
        engine::Camera* main = engine::Camera::Main();
        if (main == nullptr) return 0.0f;
        _camera = &main->GetTransform();
    }
    glm::vec3 forward = _camera->Forward();
    forward.y = 0.0f;
    glm::vec3 toPoint = point - _camera->Position();
    toPoint.y = 0.0f;
    // Normalising a vector of no length would give NaN, so a camera looking straight up or down,
    // or a point right above or below it, rates 0.
    if (glm::dot(forward, forward) < 1e-8f || glm::dot(toPoint, toPoint) < 1e-8f) return 0.0f;
    const float cosine = glm::dot(glm::normalize(forward), glm::normalize(toPoint));
    // The angle is split to both sides: 60 degrees accepts cosines from cos 30, about 0.866.
    return cosine >= std::cos(glm::radians(_fov * 0.5f)) ? _weight : 0.0f;
}

void PointComparisonSummand_Obstructed::Awake() {
    _physics = engine::PhysicsWorld::Find(GetWorld());
    if (_physics == nullptr) throw engine::InvalidOperationException("The world has no physics.");
}

float PointComparisonSummand_Obstructed::GetValueOf(glm::vec3 point) const {
    // One slot is enough, as only whether anything overlaps matters.
    std::array<engine::Collider*, 1> overlaps{};
    const int count = _physics->OverlapSphere(point + _settings.centerOffset, _settings.checkRadius, overlaps,
                                              _settings.layerMask, false);
    return count > 0 ? _settings.weight : 0.0f;
}

}  // namespace game
