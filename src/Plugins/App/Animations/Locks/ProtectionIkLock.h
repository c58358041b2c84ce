#pragma once

#include "Plugins/App/Animations/Locks/IIKLock.h"
#include "Plugins/App/Animations/Locks/ILookAtLock.h"

#include "Engine/Core/Component.h"

namespace game {

class Protection;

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

}  // namespace game
