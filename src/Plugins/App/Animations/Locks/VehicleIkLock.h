#pragma once

#include "Plugins/App/Animations/Locks/IIKLock.h"

#include "Engine/Core/Component.h"

namespace game {

class CharacterInVehicle;

// Hands on the wheel, or in the lap, rather than on a weapon.
class VehicleIkLock : public engine::Component, public IIKLock {
public:
    bool LeftIsActive() const override { return InCar(); }
    bool RightIsActive() const override { return InCar(); }

protected:
    void Awake() override;

private:
    bool InCar() const;

    CharacterInVehicle* _characterInVehicle = nullptr;
};

}  // namespace game
