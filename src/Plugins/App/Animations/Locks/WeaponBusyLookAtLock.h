#pragma once

#include "Plugins/App/Animations/Locks/ILookAtLock.h"

#include "Engine/Core/Component.h"

namespace game {

class Weapon;

// While the weapon is busy (a punch, a shot's recoil) the chest plays the animation.
class WeaponBusyLookAtLock : public engine::Component, public ILookAtLock {
public:
    explicit WeaponBusyLookAtLock(const Weapon* weapon) : _weapon(weapon) {}

    bool IsActive() const override;

protected:
    void Awake() override;

private:
    const Weapon* _weapon;
};

}  // namespace game
