#pragma once

#include "Plugins/App/Animations/Locks/IIKLock.h"
#include "Plugins/App/Animations/Locks/ILookAtLock.h"

#include "Engine/Core/Component.h"

namespace game {

class CharacterArsenal;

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

}  // namespace game
