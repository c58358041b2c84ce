#pragma once

namespace game::spawning {

// How near the player must come to fill a point, and how far he must move between two looks.
struct SpawnPointConfig {
    float SpawnDistance = 100.0f;
    float MotionThreshold = 1.0f;
};

}  // namespace game::spawning
