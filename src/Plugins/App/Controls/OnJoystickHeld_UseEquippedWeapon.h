#pragma once

#include "Engine/Core/Behaviour.h"

namespace game {

class InputHandler;
class JoystickBase;

// Fires while the joystick on the same object is held; the weapon's own cooldown paces the shots.
class OnJoystickHeld_UseEquippedWeapon : public engine::Behaviour {
protected:
    void Awake() override;
    void Update() override;

private:
    JoystickBase* _joystick = nullptr;
    InputHandler* _inputHandler = nullptr;
};

}  // namespace game
