#pragma once

#include "Engine/Core/Event.h"
#include "Engine/UI/Image.h"

namespace engine {

// A box that flips on click. The check mark (a child image) shows while on.
// Listeners hear only real changes, whether from a click or from code.
class Toggle : public Image, public IPointerClickHandler {
public:
    explicit Toggle(std::string name = {});

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    Image& Checkmark() { return *_checkmark; }

    Event<bool>& ValueChanged() { return _valueChanged; }

    void OnPointerClick(const PointerEventData& data) override;

private:
    Image* _checkmark;
    Event<bool> _valueChanged;
    bool _isOn = false;
    bool _interactable = true;
};

}  // namespace engine
