/*
 * Maps each mode's high score to its own field of the shared money-and-score model, leaving the
 * container lookup and the change check to the base template.
 */
#pragma once

#include "Plugins/App/MoneyAndScores/HighScoreStorageBase.h"
#include "Plugins/App/Persistence/MoneyAndScores/PersistentMoneyAndScoreContainer.h"
#include "Plugins/App/Persistence/PersistentStorage.h"

namespace game {

// The best score of each mode in the money-and-scores save.
class PersistentHighScoreStorage
    : public PersistentStorage<HighScoreStorageBase, PersistentMoneyAndScoreContainer> {
public:
    std::int64_t TimerHighScore() const override { return Read(&Model::TimerHighScore); }
    // The result of Store is not needed, as no change notification follows here. Any different
    // value is stored, a lower one too.
    void SetTimerHighScore(std::int64_t score) override { Store(&Model::TimerHighScore, score); }
    std::int64_t CreativeViolenceHighScore() const override {
        return Read(&Model::CreativeViolenceHighScore);
    }
    void SetCreativeViolenceHighScore(std::int64_t score) override {
        Store(&Model::CreativeViolenceHighScore, score);
    }
};

}  // namespace game
