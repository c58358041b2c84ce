/*
 * Writes both steering values on every update, so a released button goes back to 0 by itself; with
 * both held, both are 1.
 */
#include "Plugins/App/Controls/SteerButtons.h"

#include "Plugins/App/Controls/HoldButton.h"
#include "Plugins/App/Controls/InputHandler.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void SteerButtons::Awake() {
    ValidationExtensions::RequireAnywhere(this, _inputHandler);
}

void SteerButtons::Update() {
    _inputHandler->LeftSteer = _left.IsHeld() ? 1.0f : 0.0f;
    _inputHandler->RightSteer = _right.IsHeld() ? 1.0f : 0.0f;
}

}  // namespace game
