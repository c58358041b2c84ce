#pragma once

#include "Engine/Core/Behaviour.h"
#include "Plugins/App/UI/ButtonClickSubscription.h"

#include "Engine/Core/Event.h"

#include <vector>

namespace engine {
class Button;
class UiElement;
}  // namespace engine

namespace game {

// A two-way switch drawn by two sets of pieces: those of "on" show exactly while on, those of
// "off" while off. A click flips it and tells; setting it from code only shows it.
class SliderToggle : public engine::Behaviour {
public:
    SliderToggle(engine::Button* clickArea, std::vector<engine::UiElement*> on,
                 std::vector<engine::UiElement*> off);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    engine::Event<SliderToggle&>& Toggled() { return _toggled; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Settings toggles override this to store the new value; it raises Toggled.
    virtual void OnToggled();

private:
    void RefreshObjects();

    engine::Button* _clickArea;
    std::vector<engine::UiElement*> _on;
    std::vector<engine::UiElement*> _off;
    engine::Event<SliderToggle&> _toggled;
    bool _isOn = false;
    ButtonClickSubscription _onClicked;
};

}  // namespace game
