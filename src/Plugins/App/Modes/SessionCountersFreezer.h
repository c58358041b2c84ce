#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class Character;
class GameTimer;
class SessionMoneyCounter;
class SessionScoreCounter;

// Stops the session's score and money from counting while the player is dead and once the
// timer has ended.
class SessionCountersFreezer : public engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Freeze();

    GameTimer* _gameTimer = nullptr;
    Character* _player = nullptr;
    SessionMoneyCounter* _sessionMoneyCounter = nullptr;
    SessionScoreCounter* _sessionScoreCounter = nullptr;
    engine::SubscriptionId _onPlayerDied;
    engine::SubscriptionId _onTimerEnded;
};

}  // namespace game
