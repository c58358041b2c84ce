#pragma once

#include "Plugins/App/Spawning/SpawnPoint.h"
#include "Plugins/App/Spawning/SpawnPointConfig.h"

#include "Engine/Core/Behaviour.h"

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace game::spawning {

// What every trigger that fills points near the player shares: the player's transform and where
// he stood at the last look, so nothing is looked at until he moves.
class TriggerBase : public engine::Behaviour {
public:
    explicit TriggerBase(const SpawnPointConfig* pointConfig);

    engine::Transform& Player() const { return *_player; }
    // (+inf, +inf, +inf) before the first look, so the first frame always looks.
    glm::vec3 LastPosition() const { return _lastPosition; }

    // Within the distance of the config, its edge included.
    bool IsInside(const SpawnPoint& point) const;
    // The player has moved at least the motion threshold since the last look.
    bool HasMovedEnough() const;
    void UpdateLastPosition();

    virtual float GetDistance(const SpawnPointConfig& config) const = 0;

protected:
    void Awake() override;
    const SpawnPointConfig& PointConfig() const { return *_pointConfig; }

private:
    const SpawnPointConfig* _pointConfig;
    engine::Transform* _player = nullptr;
    glm::vec3 _lastPosition;
};

}  // namespace game::spawning
