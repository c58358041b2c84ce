/*
 * Connects the stick logic of JoystickBase to the input handler, which stores the axes; no copy is
 * kept here.
 */
#include "Plugins/App/Controls/Joystick.h"

#include "Plugins/App/Controls/InputHandler.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void Joystick::Awake() {
    // Must be set before OnEnable, whose Reset already writes both axes through it.
    ValidationExtensions::RequireAnywhere(this, _inputHandler);
    JoystickBase::Awake();
}

float Joystick::Horizontal() const {
    return _inputHandler->HorizontalAxis();
}

float Joystick::Vertical() const {
    return _inputHandler->VerticalAxis();
}

void Joystick::SetHorizontal(float value) {
    _inputHandler->SetHorizontalAxis(value);
}

void Joystick::SetVertical(float value) {
    _inputHandler->SetVerticalAxis(value);
}

}  // namespace game
