/*
 * Reloads the current scene when its button is clicked, listening only between OnEnable and
 * OnDisable. The active scene is looked up at the click, not stored, so the button needs no
 * knowledge of which scene it is in.
 */
#include "Plugins/App/UI/RestartButton.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"

namespace game {

RestartButton::RestartButton(engine::Button* button) : _button(button) {
    if (button == nullptr) throw engine::ArgumentNullException("button");
}

void RestartButton::OnEnable() {
    _onClicked.Subscribe(
        *_button,
        [this] {
            engine::SceneManager& scenes = GetWorld().Scenes();
            scenes.LoadScene(scenes.ActiveScene().BuildIndex());
        },
        this);
}

void RestartButton::OnDisable() {
    _onClicked.Unsubscribe();
}

}  // namespace game
