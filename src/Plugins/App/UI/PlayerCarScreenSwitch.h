#pragma once

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Event.h"

namespace game {

class CharacterInVehicle;
class ExclusiveScreens;
class Screen;

// The in-car screen from the moment the player starts getting in until he is out again, the
// on-foot screen otherwise.
class PlayerCarScreenSwitch : public engine::Behaviour {
public:
    PlayerCarScreenSwitch(Screen* inCarScreen, Screen* outsideCarScreen);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Refresh();

    Screen* _inCarScreen;
    Screen* _outsideCarScreen;
    engine::SubscriptionId _onExited;
    engine::SubscriptionId _onEntered;
    CharacterInVehicle* _characterInVehicle = nullptr;
    ExclusiveScreens* _exclusiveScreens = nullptr;
};

}  // namespace game
