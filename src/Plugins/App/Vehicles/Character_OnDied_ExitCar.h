#pragma once

#include "Plugins/App/Characters/Character_OnDied_Base.h"

namespace game {

class CharacterInVehicle;

// Whoever dies in a car, or getting in or out of one, is out of it at once, whatever blocks the
// door: no seat waits on the clip of a body that will never finish it.
class Character_OnDied_ExitCar : public Character_OnDied_Base {
protected:
    void Awake() override;
    void OnDied(const DangerArgs& dangerArgs) override;

private:
    CharacterInVehicle* _characterInVehicle = nullptr;
};

}  // namespace game
