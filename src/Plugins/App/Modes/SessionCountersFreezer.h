#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class Character;
class GameTimer;
class Revival;
class SessionMoneyCounter;
class SessionScoreCounter;

// Stops the session's score and money from counting while the player is dead and once the
// timer has ended. The player's revival starts them again, unless the timer has ended.
class SessionCountersFreezer : public engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Freeze();
    void Unfreeze();

    GameTimer* _gameTimer = nullptr;
    Character* _player = nullptr;
    Revival* _revival = nullptr;  // none: the player is not brought back
    SessionMoneyCounter* _sessionMoneyCounter = nullptr;
    SessionScoreCounter* _sessionScoreCounter = nullptr;
    engine::SubscriptionId _onPlayerDied;
    engine::SubscriptionId _onTimerEnded;
    engine::SubscriptionId _onRevived;
};

}  // namespace game
