/*
 * Interface for handing a finished session's score to the persistent counter, with an event that
 * carries the strategy and a 64-bit number.
 */
#pragma once

#include "Engine/Core/Event.h"

#include <cstdint>

namespace game {

class IScoreAchievementStrategy;
class PersistentScoreCounter;

// What a finished session's score achieves.
class IScoreAchievementStrategy {
public:
    using AchievedEvent = engine::Event<IScoreAchievementStrategy&, std::int64_t>;

    virtual ~IScoreAchievementStrategy() = default;
    virtual void OnAchieved(PersistentScoreCounter& counter, std::int64_t score) = 0;
    virtual AchievedEvent& Achieved() = 0;
};

}  // namespace game
