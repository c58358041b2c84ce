/*
 * Switches between the play and death screens on two events, the character's destruction and the
 * player's revival. Awake looks up both sources, so it has to run before OnEnable, which
 * dereferences them to subscribe.
 */
#include "Plugins/App/UI/DeathScreen.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Characters/Revive/Revival.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/UiElement.h"

namespace game {

DeathScreen::DeathScreen(engine::UiElement* gameplayScreen, engine::UiElement* deathScreen)
    : _gameplayScreen(gameplayScreen), _deathScreen(deathScreen) {
    if (gameplayScreen == nullptr) throw engine::ArgumentNullException("gameplayScreen");
    if (deathScreen == nullptr) throw engine::ArgumentNullException("deathScreen");
}

void DeathScreen::Awake() {
    Player* player = nullptr;
    ValidationExtensions::RequireAnywhere(this, player);
    _character = &player->GetCharacter();
    _revival = &player->Get<Revival>();
}

void DeathScreen::OnEnable() {
    // The ids are kept because OnDisable needs them to remove these same handlers, which capture
    // this.
    _onDied =
        _character->Destroyed().Subscribe([this](IHittable&, const DangerArgs&) { ShowDeath(true); }, this);
    _onRevived = _revival->Revived().Subscribe([this](Revival&) { ShowDeath(false); }, this);
}

void DeathScreen::OnDisable() {
    _character->Destroyed().Unsubscribe(_onDied);
    _revival->Revived().Unsubscribe(_onRevived);
}

// One flag drives both screens with opposite values, so a call never leaves both set active or
// both set inactive.
void DeathScreen::ShowDeath(bool dead) {
    _gameplayScreen->SetActive(!dead);
    _deathScreen->SetActive(dead);
}

}  // namespace game
