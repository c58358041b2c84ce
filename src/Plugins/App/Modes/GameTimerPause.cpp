/*
 * Ties a pause request to the state of the timer found in the parents: Apply requests the pause
 * when the timer has ended and withdraws it otherwise. It runs on each enable and on each Ended
 * event.
 */
#include "Plugins/App/Modes/GameTimerPause.h"

#include "Plugins/App/Modes/GameTimer.h"
#include "Plugins/App/Shared/PauseUtility.h"
#include "Plugins/Validation/SceneCache.h"

namespace game {

void GameTimerPause::Awake() {
    ValidationExtensions::RequireInParent(this, _gameTimer);
    PauseUtility* pause = nullptr;
    SceneCache::RequireAnywhereCached(this, pause);
    _pauseUtility = pause;
}

void GameTimerPause::OnEnable() {
    _onEnded = _gameTimer->Ended().Subscribe([this](GameTimer&) { Apply(); }, this);
    // Catches up with a timer that ended while this was disabled and not subscribed.
    Apply();
}

void GameTimerPause::OnDisable() {
    _gameTimer->Ended().Unsubscribe(_onEnded);
}

void GameTimerPause::OnDestroy() {
    if (PauseUtility* pause = _pauseUtility.Get()) pause->Unpause(this);
}

void GameTimerPause::Apply() {
    PauseUtility* pause = _pauseUtility.Get();
    if (!pause) return;
    if (_gameTimer->HasEnded())
        pause->Pause(this);
    else
        pause->Unpause(this);
}

}  // namespace game
