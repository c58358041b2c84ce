/*
 * Flips a two-state switch on click and shows the state by activating one set of elements and
 * deactivating the other. A click changes the flag, then the pieces, then calls OnToggled, so
 * overrides and listeners see the new state.
 */
#include "Plugins/App/UI/SliderToggle.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Button.h"

namespace game {

SliderToggle::SliderToggle(engine::Button* clickArea, std::vector<engine::UiElement*> on,
                           std::vector<engine::UiElement*> off)
    : _clickArea(clickArea), _on(std::move(on)), _off(std::move(off)) {
    if (clickArea == nullptr) throw engine::ArgumentNullException("clickArea");
    // Puts the pieces in the initial off state here, because a later SetIsOn(false) would return
    // early without touching them.
    RefreshObjects();
}

void SliderToggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    _isOn = on;
    RefreshObjects();
}

void SliderToggle::OnEnable() {
    _onClicked.Subscribe(
        *_clickArea,
        [this] {
            _isOn = !_isOn;
            RefreshObjects();
            OnToggled();
        },
        this);
}

void SliderToggle::OnDisable() {
    _onClicked.Unsubscribe();
}

void SliderToggle::OnToggled() {
    _toggled.Raise(*this);
}

void SliderToggle::RefreshObjects() {
    for (engine::UiElement* piece : _on)
        if (piece != nullptr) piece->SetActive(_isOn);
    for (engine::UiElement* piece : _off)
        if (piece != nullptr) piece->SetActive(!_isOn);
}

}  // namespace game
