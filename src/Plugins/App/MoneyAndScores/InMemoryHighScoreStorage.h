#pragma once

#include "Plugins/App/MoneyAndScores/HighScoreStorageBase.h"

namespace game {

// The best scores for as long as the scene lives.
class InMemoryHighScoreStorage : public HighScoreStorageBase {
public:
    std::int64_t TimerHighScore() const override { return _timer; }
    void SetTimerHighScore(std::int64_t score) override { _timer = score; }
    std::int64_t CreativeViolenceHighScore() const override { return _creativeViolence; }
    void SetCreativeViolenceHighScore(std::int64_t score) override { _creativeViolence = score; }

private:
    std::int64_t _timer = 0;
    std::int64_t _creativeViolence = 0;
};

}  // namespace game
