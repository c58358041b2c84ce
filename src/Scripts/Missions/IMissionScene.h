#pragma once

#include <cstdint>

namespace game {

// What a mission needs of the scene it runs in: the player's life and the session counters it
// pays into.
class IMissionScene {
public:
    virtual ~IMissionScene() = default;

    virtual bool PlayerIsAlive() const = 0;
    // Counters freeze on the player's death and when a timed session ends.
    virtual bool RewardsAreFrozen() const = 0;
    virtual void AddScore(float score) = 0;
    virtual void Earn(std::int64_t money) = 0;
};

}  // namespace game
