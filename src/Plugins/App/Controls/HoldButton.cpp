/*
 * Tracks which pointer holds the element and raises the hold event from Update for as long as that
 * pointer is stored. Release, leaving the element and disabling all clear it.
 */
#include "Plugins/App/Controls/HoldButton.h"

#include "Engine/Core/Errors.h"

namespace game {

HoldButton::HoldButton(engine::UiElement* element) : _element(element) {
    if (!element) throw engine::ArgumentNullException("element");
    _elementRef = element->MakeRef();
}

void HoldButton::Awake() {
    _element->AddHandler(*this);
}

void HoldButton::OnDestroy() {
    if (engine::UiElement* element = _elementRef.Get()) element->RemoveHandler(*this);
}

void HoldButton::OnPointerDown(const engine::PointerEventData& data) {
    // The first pointer keeps the button until it lets go; a second one cannot take over.
    if (!IsHeld() && IsActiveAndEnabled()) _pointerId = data.pointerId;
}

void HoldButton::OnPointerUp(const engine::PointerEventData& data) {
    // An empty optional equals no id, so a release without a hold does nothing.
    if (_pointerId == data.pointerId) _pointerId.reset();
}

void HoldButton::OnPointerExit(const engine::PointerEventData& data) {
    if (_pointerId == data.pointerId) _pointerId.reset();
}

void HoldButton::OnDisable() {
    _pointerId.reset();
}

void HoldButton::Update() {
    if (IsHeld()) _onHold.Raise();
}

}  // namespace game
