/*
 * Ends the session in the frame Escape goes down. Awake resolves the ender that Update then uses
 * unchecked; without an input system the key does nothing.
 */
#include "Plugins/App/Loader/OnKey_EndSession.h"

#include "Plugins/App/Loader/SessionEnder.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"

namespace game {

void OnKey_EndSession::Awake() {
    ValidationExtensions::Require(this, _ender);
}

void OnKey_EndSession::Update() {
    const engine::InputSystem* input = engine::InputSystem::Of(GetWorld());
    if (input && input->GetInput().GetKeyDown(engine::KeyCode::Escape)) _ender->End();
}

}  // namespace game
