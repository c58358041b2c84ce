/*
 * Revives the player on F5. Awake looks him up once and keeps his character and revival, which
 * Update uses without checking, so both must live as long as this component.
 */
#include "Plugins/App/Loader/OnKey_RevivePlayer.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Characters/Revive/Revival.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/World.h"
#include "Engine/Input/InputSystem.h"

namespace game {

void OnKey_RevivePlayer::Awake() {
    Player* player = nullptr;
    ValidationExtensions::RequireAnywhere(this, player);
    _player = &player->GetCharacter();
    _revival = &player->Get<Revival>();
}

void OnKey_RevivePlayer::Update() {
    const engine::InputSystem* input = engine::InputSystem::Of(GetWorld());
    // The life check comes last, so F5 leaves a living player untouched.
    if (input && input->GetInput().GetKeyDown(engine::KeyCode::F5) && !_player->IsAlive()) _revival->Revive();
}

}  // namespace game
