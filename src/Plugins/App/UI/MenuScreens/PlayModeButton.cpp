/*
 * Turns a button click into a mode choice followed by a scene load. Awake looks up the selection
 * and the loader, and the click subscription lasts only while the component is enabled. Play can
 * also be called directly, without a click.
 */
#include "Plugins/App/UI/MenuScreens/PlayModeButton.h"

#include "Plugins/App/Loader/AsyncSceneLoader.h"
#include "Plugins/App/Modes/GameModeSelection.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Button.h"

namespace game {

PlayModeButton::PlayModeButton(engine::Button* button, const GameMode* mode) : _button(button), _mode(mode) {
    if (button == nullptr) throw engine::ArgumentNullException("button");
    if (mode == nullptr) throw engine::ArgumentNullException("mode");
}

void PlayModeButton::Awake() {
    ValidationExtensions::RequireAnywhere(this, _selection);
    ValidationExtensions::RequireAnywhere(this, _loader);
}

void PlayModeButton::OnEnable() {
    _onClicked.Subscribe(
        *_button, [this] { Play(); }, this);
}

void PlayModeButton::OnDisable() {
    _onClicked.Unsubscribe();
}

void PlayModeButton::Play() {
    // Selected before loading starts, so the choice is already in place for whatever the load
    // brings up.
    _selection->Select(*_mode);
    _loader->Load();
}

}  // namespace game
