#pragma once

#include "Plugins/App/UI/ButtonClickSubscription.h"

#include "Engine/Core/Behaviour.h"

namespace engine {
class Button;
}

namespace game {

class AsyncSceneLoader;
class GameMode;
class GameModeSelection;

// The menu's play button for one mode: a click selects the mode and loads the game behind the
// loading overlay.
class PlayModeButton : public engine::Behaviour {
public:
    // The mode must outlive the component.
    PlayModeButton(engine::Button* button, const GameMode* mode);

    void Play();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Button* _button;
    const GameMode* _mode;
    GameModeSelection* _selection = nullptr;
    AsyncSceneLoader* _loader = nullptr;
    ButtonClickSubscription _onClicked;
};

}  // namespace game
