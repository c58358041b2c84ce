/*
 * Holds an on/off state and keeps the check mark's visibility in step with it. SetIsOn raises the
 * event only after both have changed, so listeners already see the new state.
 */
#include "Engine/UI/Toggle.h"

namespace engine {

Toggle::Toggle(std::string name) : Image(std::move(name)) {
    _checkmark = &AddChild<Image>("Checkmark");
    _checkmark->SetAnchors(glm::vec2(0.2f), glm::vec2(0.8f));
    _checkmark->SetSizeDelta(glm::vec2(0.0f));
    _checkmark->SetRaycastTarget(false);
    _checkmark->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
    _checkmark->SetEnabled(_isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    _checkmark->SetEnabled(on);
}

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    SetIsOnWithoutNotify(on);
    _valueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    // Blocks clicks only; code can still switch it.
    if (_interactable) SetIsOn(!_isOn);
}

}  // namespace engine
