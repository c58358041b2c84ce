#pragma once

#include "Engine/Core/Behaviour.h"
#include "Plugins/App/UI/ButtonClickSubscription.h"

namespace engine {
class Button;
class UiElement;
}  // namespace engine

namespace game {

class PauseUtility;
class SessionEnder;

// Play stops under a small menu: Escape, the pad's Start or the pause button bring it up; resume
// (its button, Escape or Start again) plays on, quit ends the session (its button or Q).
class PauseMenu : public engine::Behaviour {
public:
    struct Buttons {
        engine::Button* pause = nullptr;
        engine::Button* resume = nullptr;
        engine::Button* quit = nullptr;
    };

    PauseMenu(engine::UiElement* screen, Buttons buttons);

    bool IsPaused() const;
    void Pause();
    void Resume();
    void Quit();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::UiElement* _screen;
    Buttons _buttons;
    PauseUtility* _pause = nullptr;
    SessionEnder* _ender = nullptr;
    ButtonClickSubscription _onPause;
    ButtonClickSubscription _onResume;
    ButtonClickSubscription _onQuit;
};

}  // namespace game
