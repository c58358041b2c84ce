#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

#include <cstdint>

namespace game {

class HighScoreStorageBase;

// The best scores of the two modes over whatever storage the scene has.
class PersistentScoreCounter : public engine::Component {
public:
    using HighScoreEvent = engine::Event<PersistentScoreCounter&>;

    std::int64_t TimerHighScore();
    void SetTimerHighScore(std::int64_t score);
    std::int64_t CreativeViolenceHighScore();
    void SetCreativeViolenceHighScore(std::int64_t score);

    // A score that beats the stored one is stored and announced.
    void OnAchievedTimerScore(std::int64_t score);
    void OnAchievedCreativeViolenceScore(std::int64_t score);
    // Scores from the remote leaderboard: stored when higher, without an announcement.
    void OnReceivedRemoteTimerScore(std::int64_t score);
    void OnReceivedRemoteCreativeViolenceScore(std::int64_t score);

    HighScoreEvent& NewTimerHighScore() { return _newTimerHighScore; }
    HighScoreEvent& NewCreativeViolenceHighScore() { return _newCreativeViolenceHighScore; }

protected:
    void Awake() override;

private:
    HighScoreStorageBase& Storage();

    HighScoreEvent _newTimerHighScore;
    HighScoreEvent _newCreativeViolenceHighScore;
    HighScoreStorageBase* _storage = nullptr;
};

}  // namespace game
