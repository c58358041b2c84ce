/*
 * Forwards the input handler's camera-turn event to the BlendTowardsCar on the same object while
 * this component is enabled. Awake finds both, OnEnable subscribes and keeps the id, and OnDisable
 * needs that id to unsubscribe. The handler sits behind a handle that is checked before use.
 */
#include "Plugins/App/Controls/InputHandler_OnRotatedCamera_ResetBlend.h"

#include "Plugins/App/Controls/BlendTowardsCar.h"
#include "Plugins/App/Controls/InputHandler.h"
#include "Plugins/Validation/ValidationExtensions.h"

namespace game {

void InputHandler_OnRotatedCamera_ResetBlend::Awake() {
    ValidationExtensions::Require(this, _blendTowardsCar);
    InputHandler* handler = nullptr;
    ValidationExtensions::RequireAnywhere(this, handler);
    _inputHandler = handler;
}

void InputHandler_OnRotatedCamera_ResetBlend::OnEnable() {
    if (InputHandler* handler = _inputHandler.Get())
        _subscription = handler->RotatedCamera().Subscribe(
            [this](InputHandler&) { _blendTowardsCar->ResetAcceleration(); }, this);
}

void InputHandler_OnRotatedCamera_ResetBlend::OnDisable() {
    // The handler may have gone first.
    if (InputHandler* handler = _inputHandler.Get()) handler->RotatedCamera().Unsubscribe(_subscription);
}

}  // namespace game
