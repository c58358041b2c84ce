#pragma once

#include "Plugins/App/Modes/ScoreAchievementStrategyBase.h"
#include "Plugins/App/Modes/Visitors/ScoreAchievementVisitor.h"

namespace game {

class RuntimeGameMode;

// Raises the running mode's high score when the session beat it, then announces the score.
class GameModeScoreAchievementStrategy : public ScoreAchievementStrategyBase {
public:
    void OnAchieved(PersistentScoreCounter& counter, std::int64_t score) override;
    AchievedEvent& Achieved() override { return _achieved; }

private:
    AchievedEvent _achieved;
    ScoreAchievementVisitor _visitor;
    RuntimeGameMode* _runtimeGameMode = nullptr;
};

}  // namespace game
