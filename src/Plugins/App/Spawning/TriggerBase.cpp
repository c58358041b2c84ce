/*
 * Measures how far the player is from a spawn point and from where he stood at the last look.
 * Awake fetches the player's transform that these checks dereference, so a derived Awake has to
 * call this one before using them.
 */
#include "Plugins/App/Spawning/TriggerBase.h"

#include "Plugins/App/Characters/Player.h"
#include "Plugins/Validation/SceneCache.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"

#include <glm/geometric.hpp>

#include <limits>

namespace game::spawning {

TriggerBase::TriggerBase(const SpawnPointConfig* pointConfig)
    : _pointConfig(pointConfig), _lastPosition(std::numeric_limits<float>::infinity()) {
    if (_pointConfig == nullptr) throw engine::ArgumentNullException("pointConfig");
}

void TriggerBase::Awake() {
    game::Player* player = nullptr;
    SceneCache::RequireAnywhereCached(this, player);
    _player = &player->GetTransform();
}

bool TriggerBase::IsInside(const SpawnPoint& point) const {
    return glm::distance(_player->Position(), point.Position()) <= GetDistance(*_pointConfig);
}

bool TriggerBase::HasMovedEnough() const {
    // From infinity the distance is infinite (or NaN for an infinite player): both look.
    const float moved = glm::distance(_player->Position(), _lastPosition);
    // Negated so that NaN counts as moved. The distance runs from the last recorded position, not
    // the previous frame: with a threshold of 1, steps of 0.4 in a line give 0.4, 0.8 and then
    // 1.2, which passes.
    return !(moved < _pointConfig->MotionThreshold);
}

void TriggerBase::UpdateLastPosition() {
    _lastPosition = _player->Position();
}

}  // namespace game::spawning
