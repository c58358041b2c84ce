#pragma once

#include "Plugins/App/Characters/Revive/IRevivalHandler.h"

#include "Engine/Core/Behaviour.h"

namespace game {

class CharacterInVehicle;

// A character revived in a car gets out at once first, whatever would block the exit.
class RevivalHandler_CharacterInVehicle : public engine::Behaviour, public IRevivalHandler {
public:
    void OnPreRevive() override;
    void OnPostRevive() override {}

protected:
    void Awake() override;

private:
    CharacterInVehicle* _characterInVehicle = nullptr;
};

}  // namespace game
