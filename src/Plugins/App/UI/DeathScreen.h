#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace engine {
class UiElement;
}

namespace game {

class Character;
class Revival;

// The player's death takes the play screen away and shows the death screen; his revival brings
// the play screen back.
class DeathScreen : public engine::Behaviour {
public:
    DeathScreen(engine::UiElement* gameplayScreen, engine::UiElement* deathScreen);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowDeath(bool dead);

    engine::UiElement* _gameplayScreen;
    engine::UiElement* _deathScreen;
    Character* _character = nullptr;
    Revival* _revival = nullptr;
    engine::SubscriptionId _onDied;
    engine::SubscriptionId _onRevived;
};

}  // namespace game
