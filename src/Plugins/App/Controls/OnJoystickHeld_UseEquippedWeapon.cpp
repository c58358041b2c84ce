/*
 * Polls the joystick once per update and repeats the request to use the weapon for as long as it
 * is held, through the two pointers Awake fills.
 */
#include "Plugins/App/Controls/OnJoystickHeld_UseEquippedWeapon.h"

#include "Plugins/App/Controls/InputHandler.h"
#include "Plugins/App/Controls/JoystickBase.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void OnJoystickHeld_UseEquippedWeapon::Awake() {
    ValidationExtensions::Require(this, _joystick);
    ValidationExtensions::RequireAnywhere(this, _inputHandler);
}

void OnJoystickHeld_UseEquippedWeapon::Update() {
    if (_joystick->IsHeld()) _inputHandler->UseEquippedWeaponIfCan();
}

}  // namespace game
