/*
 * Passes a button's click on to the player's Revival component. Awake finds the player and keeps a
 * pointer to that component, and clicks are heard only between OnEnable and OnDisable, so the
 * pointer must stay valid for as long as this is enabled.
 */
#include "Plugins/App/UI/RevivalInitiator.h"

#include "Plugins/App/Characters/Player.h"
#include "Plugins/App/Characters/Revive/Revival.h"
#include "Plugins/Validation/ValidationExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/UI/Button.h"

namespace game {

RevivalInitiator::RevivalInitiator(engine::Button* button) : _button(button) {
    if (button == nullptr) throw engine::ArgumentNullException("button");
}

void RevivalInitiator::Awake() {
    Player* player = nullptr;
    ValidationExtensions::RequireAnywhere(this, player);
    _revival = &player->Get<Revival>();
}

void RevivalInitiator::OnEnable() {
    _onClicked.Subscribe(
        *_button, [this] { Initiate(); }, this);
}

void RevivalInitiator::OnDisable() {
    _onClicked.Unsubscribe();
}

void RevivalInitiator::Initiate() {
    _revival->Revive();
}

}  // namespace game
