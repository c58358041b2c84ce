/*
 * Declares one lock that serves both the chest and the hands. Everything derives from a single
 * question, whether the character is alive, so the parts let go together.
 */
#pragma once

#include "Plugins/App/Animations/Locks/IIKLock.h"
#include "Plugins/App/Animations/Locks/ILookAtLock.h"

#include "Engine/Core/Component.h"

namespace game {

class Character;

// The dead hold nothing and aim at nothing.
class DeathIkLock : public engine::Component, public IIKLock, public ILookAtLock {
public:
    bool IsActive() const override;
    // Both hands forward to the same test, so neither can keep its grip alone.
    bool LeftIsActive() const override { return IsActive(); }
    bool RightIsActive() const override { return IsActive(); }

protected:
    void Awake() override;

private:
    Character* _character = nullptr;
};

}  // namespace game
