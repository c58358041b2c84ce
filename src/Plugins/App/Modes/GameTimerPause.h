#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Handle.h"

namespace game {

class GameTimer;
class PauseUtility;

// Holds the game paused once the timer above it has ended.
class GameTimerPause : public engine::Behaviour {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Apply();

    GameTimer* _gameTimer = nullptr;
    engine::SubscriptionId _onEnded;
    engine::Handle<PauseUtility> _pauseUtility;
};

}  // namespace game
