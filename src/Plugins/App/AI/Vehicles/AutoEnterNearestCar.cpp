/*
 * Tries the nearest car on each update and switches itself off on success or timeout.
 */
#include "Plugins/App/AI/Vehicles/AutoEnterNearestCar.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Vehicles/CarEnter.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void AutoEnterNearestCar::OnAwaken() {
    Character* character = nullptr;
    ValidationExtensions::RequireInParent(this, character);
    ValidationExtensions::RequireInChildren(character, _carEnter);
    SetEnabled(_enabledByDefault);
}

void AutoEnterNearestCar::Initialize() {
    SetEnabled(_enabledByDefault);
    _waitTime = 0.0f;
}

void AutoEnterNearestCar::OnUpdate(float deltaTime, IFsa<EasyTriggerRef>&) {
    _waitTime += deltaTime;
    // The time is added before this test: with a limit of 0.5 and frames of 0.2 s, it tries at 0.2
    // and 0.4 and gives up at 0.6 without a third try.
    if (_waitTime > _maxWaitTime) {
        SetEnabled(false);
        return;
    }
    if (_carEnter->TryEnterNearest() == CarEnter::Result::Success) SetEnabled(false);
}

}  // namespace game
