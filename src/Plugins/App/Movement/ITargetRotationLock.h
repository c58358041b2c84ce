#pragma once

namespace game {

// While active, a character stops turning toward its look-at point.
class ITargetRotationLock {
public:
    virtual ~ITargetRotationLock() = default;

    virtual bool IsActive() const = 0;
};

}  // namespace game
