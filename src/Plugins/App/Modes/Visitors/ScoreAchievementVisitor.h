#pragma once

#include "Plugins/App/Modes/IGameModeVisitor.h"

#include <cstdint>

namespace game {

class PersistentScoreCounter;

// Offers a session's score to the high score of the mode it was played in.
class ScoreAchievementVisitor : public IGameModeVisitor {
public:
    void Visit(const TimerGameMode&) override;
    void Visit(const CreativeViolenceGameMode&) override;

    PersistentScoreCounter* Counter = nullptr;
    std::int64_t Score = 0;
};

}  // namespace game
