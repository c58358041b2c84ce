#pragma once

#include "Plugins/App/Shared/Updates/IUpdatable.h"

#include "Engine/Core/Behaviour.h"

namespace game {

class Character;
class CharacterInVehicle;

// Out of a wreck as soon as it is one (jumping, if it still rolls).
class Character_WhenCarIsDestroyed_ExitCar : public engine::Behaviour, public IUpdatable {
public:
    void OnUpdate() override;

protected:
    void Awake() override;

private:
    Character* _character = nullptr;
    CharacterInVehicle* _characterInVehicle = nullptr;
};

}  // namespace game
