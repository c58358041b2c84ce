#pragma once

namespace game {

// While active, the hand's IK lets go of its target.
class IIKLock {
public:
    virtual ~IIKLock() = default;
    virtual bool LeftIsActive() const = 0;
    virtual bool RightIsActive() const = 0;
};

}  // namespace game
