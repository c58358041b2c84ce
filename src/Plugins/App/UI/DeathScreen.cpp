#include "Plugins/App/UI/DeathScreen.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Loader/RestartAfterDeath.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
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
    _revival = player->GetGameObject().GetComponent<RestartAfterDeath>();
}

void DeathScreen::OnEnable() {
    _onDied =
        _character->Destroyed().Subscribe([this](IHittable&, const DangerArgs&) { ShowDeath(true); }, this);
    if (_revival != nullptr)
        _onRevived = _revival->Restarted().Subscribe([this](RestartAfterDeath&) { ShowDeath(false); }, this);
}

void DeathScreen::OnDisable() {
    _character->Destroyed().Unsubscribe(_onDied);
    if (_revival != nullptr) _revival->Restarted().Unsubscribe(_onRevived);
}

void DeathScreen::ShowDeath(bool dead) {
    _gameplayScreen->SetActive(!dead);
    _deathScreen->SetActive(dead);
}

}  // namespace game
