#pragma once

#include "Plugins/App/Animations/Locks/IIKLock.h"
#include "Plugins/App/Animations/Locks/ILookAtLock.h"

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Component.h"

namespace game {

class Character;
class CharacterArsenal;
class CharacterInVehicle;
class EasyFsa;
class EasyState;
class Protection;

// Reloading takes the left hand off the grip and the chest off the aim; the right hand keeps
// the gun.
class CharacterReloadIkLock : public engine::Component, public IIKLock, public ILookAtLock {
public:
    bool IsActive() const override;
    bool LeftIsActive() const override { return IsActive(); }
    bool RightIsActive() const override { return false; }

protected:
    void Awake() override;

private:
    CharacterArsenal* _arsenal = nullptr;
};

// The dead hold nothing and aim at nothing.
class DeathIkLock : public engine::Component, public IIKLock, public ILookAtLock {
public:
    bool IsActive() const override;
    bool LeftIsActive() const override { return IsActive(); }
    bool RightIsActive() const override { return IsActive(); }

protected:
    void Awake() override;

private:
    Character* _character = nullptr;
};

// The protective pose needs both hands and the chest.
class ProtectionIkLock : public engine::Component, public IIKLock, public ILookAtLock {
public:
    bool IsActive() const override;
    bool LeftIsActive() const override { return IsActive(); }
    bool RightIsActive() const override { return IsActive(); }

protected:
    void Awake() override;

private:
    Protection* _protection = nullptr;
};

// Hands and chest let go while the automaton is in the state this lock sits under (a state in
// which the AI does something else with its arms).
class StateIkLock : public engine::Behaviour, public IIKLock, public ILookAtLock {
public:
    bool IsActive() const override;
    bool LeftIsActive() const override { return IsActive(); }
    bool RightIsActive() const override { return IsActive(); }

protected:
    void Awake() override;

private:
    EasyState* _state = nullptr;
    EasyFsa* _fsa = nullptr;
};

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
