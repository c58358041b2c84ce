/*
 * Stops and restarts the world's time scale according to a set of owners.
 */
#include "Plugins/App/Shared/PauseUtility.h"

#include "Engine/Core/World.h"

namespace game {

void PauseUtility::Pause(const void* owner) {
    // A set, not a counter: an owner pausing twice is released by a single Unpause.
    _pauseHolders.insert(owner);
    SetTimeScale(0.0f);
}

void PauseUtility::Unpause(const void* owner) {
    _pauseHolders.erase(owner);
    if (_pauseHolders.empty()) SetTimeScale(1.0f);
}

void PauseUtility::Start() {
    SetTimeScale(1.0f);
}

void PauseUtility::OnDestroy() {
    SetTimeScale(1.0f);
}

void PauseUtility::SetTimeScale(float scale) {
    GetWorld().GetTime().SetTimeScale(scale);
}

}  // namespace game
