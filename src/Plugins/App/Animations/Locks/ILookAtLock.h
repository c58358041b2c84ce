#pragma once

namespace game {

// While active, the chest stops aiming and goes back to the animation.
class ILookAtLock {
public:
    virtual ~ILookAtLock() = default;
    virtual bool IsActive() const = 0;
};

}  // namespace game
