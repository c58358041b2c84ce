/*
 * Passes drags on a UI element to the input handler, subscribing in Awake and unsubscribing on
 * destruction.
 */
#include "Plugins/App/Controls/CameraControls.h"

#include "Plugins/App/Controls/InputHandler.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"

namespace game {

CameraControls::CameraControls(engine::UiElement* area, glm::vec2 sensitivity)
    : _area(area), _sensitivity(sensitivity) {
    if (!area) throw engine::ArgumentNullException("area");
    _areaRef = area->MakeRef();
}

void CameraControls::Awake() {
    ValidationExtensions::RequireAnywhere(this, _inputHandler);
    _area->AddHandler(*this);
}

void CameraControls::OnDestroy() {
    // The area may be gone before this object; the reference then yields null and there is nothing
    // to unsubscribe from.
    if (engine::UiElement* area = _areaRef.Get()) area->RemoveHandler(*this);
}

void CameraControls::OnDrag(const engine::PointerEventData& data) {
    if (!IsActiveAndEnabled()) return;
    const glm::vec2 delta = data.delta * _sensitivity;
    // The axes swap: a drag of (10, 4) at sensitivity 1 passes 4, then 10.
    _inputHandler->RotateCamera(delta.y, delta.x);
}

}  // namespace game
