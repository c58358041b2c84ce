/*
 * Reads and writes the two high scores through the save container that Awake looks up. Without a
 * container, reads give 0 and writes do nothing.
 */
#include "Plugins/App/Persistence/MoneyAndScores/PersistentHighScoreStorage.h"

#include "Plugins/App/Persistence/MoneyAndScores/PersistentMoneyAndScoreContainer.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {
namespace {

// The pointer to member lets both setters share one path. An unchanged score returns before
// SaveChanges, so repeating a value requests no save. A lower score does replace the stored one,
// so keeping the best is up to the caller.
void Store(PersistentMoneyAndScoreContainer* container, std::int64_t MoneyAndScoreModel::*field,
           std::int64_t score) {
    if (container == nullptr || container->Model().*field == score) return;
    container->Model().*field = score;
    container->SaveChanges();
}

}  // namespace

void PersistentHighScoreStorage::Awake() {
    ValidationExtensions::RequireInChildren(this, _container);
}

std::int64_t PersistentHighScoreStorage::TimerHighScore() const {
    return _container != nullptr ? _container->Model().TimerHighScore : 0;
}
void PersistentHighScoreStorage::SetTimerHighScore(std::int64_t score) {
    Store(_container, &MoneyAndScoreModel::TimerHighScore, score);
}
std::int64_t PersistentHighScoreStorage::CreativeViolenceHighScore() const {
    return _container != nullptr ? _container->Model().CreativeViolenceHighScore : 0;
}
void PersistentHighScoreStorage::SetCreativeViolenceHighScore(std::int64_t score) {
    Store(_container, &MoneyAndScoreModel::CreativeViolenceHighScore, score);
}

}  // namespace game
