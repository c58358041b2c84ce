/*
 * Shows one of two screens depending on whether the player is in a vehicle. Both events and
 * OnEnable lead to Refresh, which reads the character's current state and passes the matching
 * screen to ExclusiveScreens, so no state of its own can drift. Awake must have found the
 * character and ExclusiveScreens before that.
 */
#include "Plugins/App/UI/PlayerCarScreenSwitch.h"

#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/UI/ExclusiveScreens.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"

namespace game {

PlayerCarScreenSwitch::PlayerCarScreenSwitch(Screen* inCarScreen, Screen* outsideCarScreen)
    : _inCarScreen(inCarScreen), _outsideCarScreen(outsideCarScreen) {
    if (inCarScreen == nullptr) throw engine::ArgumentNullException("inCarScreen");
    if (outsideCarScreen == nullptr) throw engine::ArgumentNullException("outsideCarScreen");
}

void PlayerCarScreenSwitch::Awake() {
    Player* player = nullptr;
    ValidationExtensions::RequireAnywhere(this, player);
    _characterInVehicle = &player->Get<CharacterInVehicle>();
    ValidationExtensions::RequireInParent(this, _exclusiveScreens);
}

void PlayerCarScreenSwitch::OnEnable() {
    _onEntered = _characterInVehicle->StartedEntering().Subscribe([this](CarSit&) { Refresh(); }, this);
    _onExited = _characterInVehicle->Exited().Subscribe(
        [this](CarSit&, CharacterInVehicle::ExitType) { Refresh(); }, this);
    // Events raised while this was disabled were missed, so the screen is brought up to date at
    // once.
    Refresh();
}

void PlayerCarScreenSwitch::OnDisable() {
    _characterInVehicle->StartedEntering().Unsubscribe(_onEntered);
    _characterInVehicle->Exited().Unsubscribe(_onExited);
}

void PlayerCarScreenSwitch::Start() {
    Refresh();
}

void PlayerCarScreenSwitch::Refresh() {
    // Any state other than Outside counts as in the car, getting in included. The events only
    // prompt this reading, so the right screen depends on the state having changed before they are
    // raised.
    const bool inCar = _characterInVehicle->State() != PassengerState::Outside;
    _exclusiveScreens->ShowExclusively(inCar ? *_inCarScreen : *_outsideCarScreen);
}

}  // namespace game
