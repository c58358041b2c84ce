#include "Engine/Animation/AnimationSubsystem.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

AnimationSubsystem::AnimationSubsystem(World& world) : _world(world) {
    world.AddSubsystem(*this);
}

AnimationSubsystem::~AnimationSubsystem() {
    _world.RemoveSubsystem(*this);
}

int AnimationSubsystem::IntervalAt(float distance) {
    // Close by every frame; a walk cycle at half or a quarter of the rate reads the same from afar.
    if (distance < 25.0f) return 1;
    if (distance < 50.0f) return 2;
    return 4;
}

void AnimationSubsystem::OnAnimate(float deltaTime) {
    ++_frame;
    const std::optional<glm::vec3> viewpoint = _viewpoint ? _viewpoint() : std::nullopt;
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
        if (viewpoint) {
            const auto interval = static_cast<std::uint64_t>(
                IntervalAt(glm::distance(*viewpoint, animator->GetTransform().Position())));
            if ((_frame + animator->CreationSerial()) % interval != 0) {
                animator->Skip(deltaTime);
                continue;
            }
        }
        animator->Evaluate(deltaTime);
    }
}

}  // namespace engine
