/*
 * Asks the world to quit when Escape goes down; without an input system nothing happens.
 */
#include "Plugins/App/Loader/OnKey_Quit.h"

#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"

namespace game {

void OnKey_Quit::Update() {
    const engine::InputSystem* input = engine::InputSystem::Of(GetWorld());
    if (input && input->GetInput().GetKeyDown(engine::KeyCode::Escape)) GetWorld().RequestQuit();
}

}  // namespace game
