#pragma once

#include "Plugins/App/MoneyAndScores/HighScoreStorageBase.h"

namespace game {

class PersistentMoneyAndScoreContainer;

// The best score of each mode in the money-and-scores save.
class PersistentHighScoreStorage : public HighScoreStorageBase {
public:
    std::int64_t TimerHighScore() const override;
    void SetTimerHighScore(std::int64_t score) override;
    std::int64_t CreativeViolenceHighScore() const override;
    void SetCreativeViolenceHighScore(std::int64_t score) override;

protected:
    void Awake() override;

private:
    PersistentMoneyAndScoreContainer* _container = nullptr;
};

}  // namespace game
