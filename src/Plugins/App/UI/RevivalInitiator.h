#pragma once

#include "Plugins/App/UI/ButtonClickSubscription.h"

#include "Engine/Core/Behaviour.h"

namespace engine {
class Button;
}

namespace game {

class Revival;

// The death screen's revive button: brings the player back where he fell.
class RevivalInitiator : public engine::Behaviour {
public:
    explicit RevivalInitiator(engine::Button* button);

    void Initiate();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Button* _button;
    Revival* _revival = nullptr;
    ButtonClickSubscription _onClicked;
};

}  // namespace game
