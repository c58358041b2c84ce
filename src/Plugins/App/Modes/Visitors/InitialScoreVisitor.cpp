/*
 * Fetches the stored free-play score at visit time, so a later change to it needs another visit.
 */
#include "Plugins/App/Modes/Visitors/InitialScoreVisitor.h"

#include "Plugins/App/MoneyAndScores/PersistentScoreCounter.h"

namespace game {

void InitialScoreVisitor::Visit(const CreativeViolenceGameMode&) {
    InitialScore = _persistentScoreCounter.CreativeViolenceHighScore();
}

}  // namespace game
