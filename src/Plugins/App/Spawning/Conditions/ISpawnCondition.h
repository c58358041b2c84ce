#pragma once

#include "Plugins/App/Spawning/SpawnPoint.h"

namespace game::spawning {

// May veto a spawn at a point the player has just come near.
class ISpawnCondition {
public:
    virtual ~ISpawnCondition() = default;
    virtual bool AppliesTo(SpawnPoint::PointType pointType) const = 0;
    virtual bool CanSpawnAt(const SpawnPoint& point) const = 0;
};

}  // namespace game::spawning
