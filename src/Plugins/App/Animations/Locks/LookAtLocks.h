#pragma once

#include "Plugins/App/Animations/Locks/ILookAtLock.h"

#include "Engine/Core/Component.h"

namespace game {

class Stun;
class Weapon;

// A stunned character stops aiming.
class StunLookAtLock : public engine::Component, public ILookAtLock {
public:
    bool IsActive() const override;

protected:
    void Awake() override;

private:
    Stun* _stun = nullptr;
};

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
