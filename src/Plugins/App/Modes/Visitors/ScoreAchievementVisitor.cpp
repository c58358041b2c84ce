/*
 * Routes Score to the counter method for the visited mode. Counter starts out null, so set it
 * before calling Accept.
 */
#include "Plugins/App/Modes/Visitors/ScoreAchievementVisitor.h"

#include "Plugins/App/MoneyAndScores/PersistentScoreCounter.h"

namespace game {

void ScoreAchievementVisitor::Visit(const TimerGameMode&) {
    Counter->OnAchievedTimerScore(Score);
}

void ScoreAchievementVisitor::Visit(const CreativeViolenceGameMode&) {
    Counter->OnAchievedCreativeViolenceScore(Score);
}

}  // namespace game
