#include "Engine/Animation/AnimationSubsystem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/World.h"

#include <algorithm>

namespace engine {

AnimationSubsystem::AnimationSubsystem(World& world) : _world(world) {
    world.AddSubsystem(*this);
}

AnimationSubsystem::~AnimationSubsystem() {
    _world.RemoveSubsystem(*this);
}

void AnimationSubsystem::OnAnimate(float deltaTime) {
    // Event receivers may switch animators on or off; walk a copy, skip the ones gone meanwhile.
    _batch.clear();
    for (Animator* animator : Animator::Active())
        if (&animator->GetWorld() == &_world) _batch.push_back(animator);
    const auto& active = Animator::Active();
    for (Animator* animator : _batch) {
        if (!std::binary_search(active.begin(), active.end(), animator,
                                [](const Animator* a, const Animator* b) {
                                    return a->CreationSerial() < b->CreationSerial();
                                }))
            continue;
        animator->Evaluate(deltaTime);
    }
}

}  // namespace engine
