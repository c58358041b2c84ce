#pragma once

#include "Engine/Animation/AnimatorReceivers.h"
#include "Engine/Core/Behaviour.h"

#include <vector>

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class IRootMotionCondition;

// On the animator's object: the animation's root motion moves the character's top object, and
// only while every condition below holds; otherwise it is dropped.
class RootMotionRedirect : public engine::Behaviour, public engine::IAnimatorMoveReceiver {
public:
    explicit RootMotionRedirect(engine::Transform* target) : _target(target) {}

    void OnAnimatorMove() override;

protected:
    void Awake() override;

private:
    engine::Transform* _target;
    engine::Animator* _animator = nullptr;
    std::vector<IRootMotionCondition*> _conditions;
};

}  // namespace game
