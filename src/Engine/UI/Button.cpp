/*
 * Turns pointer callbacks into press state, a tint derived from it and a click event.
 */
#include "Engine/UI/Button.h"

namespace engine {

void Button::SetInteractable(bool interactable) {
    _interactable = interactable;
    // Forgets the press, so enabling the button again mid-hold does not show it pressed.
    if (!interactable) _pressed = false;
    UpdateTint();
}

void Button::UpdateTint() {
    if (!_interactable) {
        _tint = kDisabledTint;
    } else {
        _tint = IsPressed() ? kPressedTint : glm::vec4(1.0f);
    }
}

void Button::OnPointerDown(const PointerEventData&) {
    if (!_interactable) return;
    _pressed = true;
    _inside = true;
    UpdateTint();
}

void Button::OnPointerUp(const PointerEventData&) {
    _pressed = false;
    UpdateTint();
}

void Button::OnPointerClick(const PointerEventData&) {
    // Checked again because the button may have been disabled since the press.
    if (_interactable) _clicked.Raise();
}

void Button::OnPointerEnter(const PointerEventData&) {
    _inside = true;
    UpdateTint();
}

void Button::OnPointerExit(const PointerEventData&) {
    // The press is kept, so sliding back in before release darkens the button again.
    _inside = false;
    UpdateTint();
}

}  // namespace engine
