#pragma once

#include <string_view>

namespace engine {

// Components on the animator's object that implement these hear from it.

// Named animation events at set times of the playing states.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(std::string_view eventName) = 0;
};

// The IK pass, once per layer that asks for it, after the pose is applied: set goals here.
class IAnimatorIKReceiver {
public:
    virtual ~IAnimatorIKReceiver() = default;
    virtual void OnAnimatorIK(int layerIndex) = 0;
};

// Root motion of the frame; a component implementing this takes it instead of the animator
// moving its object.
class IAnimatorMoveReceiver {
public:
    virtual ~IAnimatorMoveReceiver() = default;
    virtual void OnAnimatorMove() = 0;
};

}  // namespace engine
