#pragma once

#include "Plugins/App/Animations/Locks/ILookAtLock.h"

#include "Engine/Core/Component.h"

namespace game {

class Stun;

// A stunned character stops aiming.
class StunLookAtLock : public engine::Component, public ILookAtLock {
public:
    bool IsActive() const override;

protected:
    void Awake() override;

private:
    Stun* _stun = nullptr;
};

}  // namespace game
