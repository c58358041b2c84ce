/*
 * Double dispatch picks the overload for the mode's concrete type, which copies the matching
 * stored score into HighScore.
 */
#include "Plugins/App/Modes/Visitors/GetHighScoreVisitor.h"

#include "Plugins/App/MoneyAndScores/PersistentScoreCounter.h"

namespace game {

void GetHighScoreVisitor::Visit(const TimerGameMode&) {
    HighScore = _scoreCounter.TimerHighScore();
}

void GetHighScoreVisitor::Visit(const CreativeViolenceGameMode&) {
    HighScore = _scoreCounter.CreativeViolenceHighScore();
}

}  // namespace game
