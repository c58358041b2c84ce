#pragma once

namespace game {

// Whoever started a mission hears of its end through this, before the reward is paid.
class IMissionProgressHandler {
public:
    virtual ~IMissionProgressHandler() = default;

    virtual void EndMission(bool success) = 0;
};

}  // namespace game
