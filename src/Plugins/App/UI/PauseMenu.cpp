/*
 * Ties stopping play to showing one screen element, whose active flag is the sole record of being
 * paused. Button clicks and the keys read in Update end in the same Pause, Resume and Quit, so
 * both routes behave alike. Update has to keep running while play is stopped, or the keys could
 * not resume it.
 */
#include "Plugins/App/UI/PauseMenu.h"

#include "Plugins/App/Loader/SessionEnder.h"
#include "Plugins/App/Shared/PauseUtility.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/UI/Button.h"

namespace game {

PauseMenu::PauseMenu(engine::UiElement* screen, Buttons buttons) : _screen(screen), _buttons(buttons) {
    if (screen == nullptr) throw engine::ArgumentNullException("screen");
    if (buttons.pause == nullptr) throw engine::ArgumentNullException("pause");
    if (buttons.resume == nullptr) throw engine::ArgumentNullException("resume");
    if (buttons.quit == nullptr) throw engine::ArgumentNullException("quit");
    // IsPaused reads this flag, so the menu has to start hidden to start unpaused.
    _screen->SetActive(false);
}

void PauseMenu::Awake() {
    ValidationExtensions::RequireAnywhere(this, _pause);
    ValidationExtensions::RequireAnywhere(this, _ender);
}

void PauseMenu::OnEnable() {
    _onPause.Subscribe(
        *_buttons.pause, [this] { Pause(); }, this);
    _onResume.Subscribe(
        *_buttons.resume, [this] { Resume(); }, this);
    _onQuit.Subscribe(
        *_buttons.quit, [this] { Quit(); }, this);
}

void PauseMenu::OnDisable() {
    _onPause.Unsubscribe();
    _onResume.Unsubscribe();
    _onQuit.Unsubscribe();
}

bool PauseMenu::IsPaused() const {
    return _screen->ActiveSelf();
}

void PauseMenu::Pause() {
    _pause->Pause(this);
    _screen->SetActive(true);
}

void PauseMenu::Resume() {
    _pause->Unpause(this);
    _screen->SetActive(false);
}

void PauseMenu::Quit() {
    // Lifts the pause held in this menu's name and hides the screen before the session is ended,
    // so neither is left behind.
    Resume();
    _ender->End();
}

void PauseMenu::Update() {
    const engine::InputSystem* system = engine::InputSystem::Of(GetWorld());
    // Without an input system the keys do nothing, while the buttons still work.
    if (system == nullptr) return;
    const engine::Input& input = system->GetInput();
    const bool toggle =
        input.GetKeyDown(engine::KeyCode::Escape) || input.GetGamepadButtonDown(engine::GamepadButton::Start);
    // Q counts only while the menu is up. It is tested first, so Q and Escape pressed in the same
    // frame quit rather than resume.
    if (IsPaused() && input.GetKeyDown(engine::KeyCode::Q)) {
        Quit();
    } else if (toggle) {
        IsPaused() ? Resume() : Pause();
    }
}

}  // namespace game
