#pragma once

#include "Engine/Core/Behaviour.h"
#include "Plugins/App/UI/ButtonClickSubscription.h"

namespace engine {
class Button;
}

namespace game {

class MenuScreen;

// A close button: hides the menu screen above it.
class ScreenHideButton : public engine::Behaviour {
public:
    explicit ScreenHideButton(engine::Button* button);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Button* _button;
    MenuScreen* _menuScreen = nullptr;
    ButtonClickSubscription _onClicked;
};

}  // namespace game
