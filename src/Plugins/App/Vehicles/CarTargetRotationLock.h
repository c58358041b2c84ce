#pragma once

#include "Plugins/App/Movement/ITargetRotationLock.h"

#include "Engine/Core/Component.h"

namespace game {

class CharacterInVehicle;

// A seated character turns with the car, not towards its look-at point.
class CarTargetRotationLock : public engine::Component, public ITargetRotationLock {
public:
    bool IsActive() const override;

protected:
    void Awake() override;

private:
    CharacterInVehicle* _characterInVehicle = nullptr;
};

}  // namespace game
