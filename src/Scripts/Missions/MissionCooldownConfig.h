#pragma once

namespace game {

// How long a picker rests after its mission ended.
struct MissionCooldownConfig {
    float CooldownInMinutes = 2.0f;

    float CooldownInSeconds() const { return CooldownInMinutes * 60.0f; }
};

}  // namespace game
