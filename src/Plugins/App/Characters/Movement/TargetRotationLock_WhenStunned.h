#pragma once

#include "Plugins/App/Movement/ITargetRotationLock.h"

#include "Engine/Core/Component.h"

namespace game {

class Stun;

// A stunned character stops turning toward its look-at point.
class TargetRotationLock_WhenStunned : public engine::Component, public ITargetRotationLock {
public:
    bool IsActive() const override;

protected:
    void Awake() override;

private:
    Stun* _stun = nullptr;
};

}  // namespace game
