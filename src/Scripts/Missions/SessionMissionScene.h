#pragma once

#include "Scripts/Missions/IMissionScene.h"

#include "Engine/Core/Component.h"

namespace game {

class Character;
class SessionMoneyCounter;
class SessionScoreCounter;

// The game scene as its missions see it: the player's life and the session's counters.
class SessionMissionScene final : public engine::Component, public IMissionScene {
public:
    // All must outlive the missions.
    SessionMissionScene(const Character& player, SessionScoreCounter& score, SessionMoneyCounter& money)
        : _player(player), _score(score), _money(money) {}

    bool PlayerIsAlive() const override;
    bool RewardsAreFrozen() const override;
    void AddScore(float score) override;
    void Earn(std::int64_t money) override;

private:
    const Character& _player;
    SessionScoreCounter& _score;
    SessionMoneyCounter& _money;
};

}  // namespace game
