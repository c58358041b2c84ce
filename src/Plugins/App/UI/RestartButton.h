#pragma once

#include "Engine/Core/Behaviour.h"
#include "Plugins/App/UI/ButtonClickSubscription.h"

namespace engine {
class Button;
}

namespace game {

// Plays the scene again from its start: a click loads the active scene anew by its build index.
class RestartButton : public engine::Behaviour {
public:
    explicit RestartButton(engine::Button* button);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Button* _button;
    ButtonClickSubscription _onClicked;
};

}  // namespace game
