/*
 * Turns a number key pressed in the menu into a selected mode and a started load.
 */
#include "Plugins/App/Loader/OnKey_PlayMode.h"

#include "Plugins/App/Loader/AsyncSceneLoader.h"
#include "Plugins/App/Modes/GameModeSelection.h"
#include "Plugins/App/Modes/GameModes.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"

namespace game {

// Null is refused here because Update takes the modes' addresses without checking.
OnKey_PlayMode::OnKey_PlayMode(const GameModes* modes) : _modes(modes) {
    if (modes == nullptr) throw engine::ArgumentNullException("modes");
}

void OnKey_PlayMode::Awake() {
    ValidationExtensions::Require(this, _selection);
    ValidationExtensions::Require(this, _loader);
}

void OnKey_PlayMode::Update() {
    const engine::InputSystem* input = engine::InputSystem::Of(GetWorld());
    if (!input) return;
    const GameMode* mode = nullptr;
    if (input->GetInput().GetKeyDown(engine::KeyCode::Alpha1)) mode = &_modes->creative;
    // Tested second, so with both keys down in one frame the timed mode wins.
    if (input->GetInput().GetKeyDown(engine::KeyCode::Alpha2)) mode = &_modes->timed;
    if (mode == nullptr) return;
    // Selected before the load begins, so the choice is already made when the game scene comes up.
    _selection->Select(*mode);
    _loader->Load();
}

}  // namespace game
