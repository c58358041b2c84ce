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

AnimatorDetail AnimationSubsystem::DetailAt(float distance, bool inView) {
    // Hands on a grip or feet on a kerb only show close up; a body nobody sees needs no pose.
    if (distance < 25.0f) return AnimatorDetail::Full;
    return inView ? AnimatorDetail::WithoutIK : AnimatorDetail::PoseFrozen;
}

void AnimationSubsystem::OnAnimate(float deltaTime) {
    ++_frame;
    const std::optional<CameraView> viewpoint = _viewpoint ? _viewpoint() : std::nullopt;
    const Frustum frustum(viewpoint ? viewpoint->ViewProjection() : glm::mat4(1.0f));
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
        if (!viewpoint) {
            animator->Evaluate(deltaTime);
            continue;
        }
        const glm::vec3 position = animator->GetTransform().Position();
        const float distance = glm::distance(viewpoint->position, position);
        const auto interval = static_cast<std::uint64_t>(IntervalAt(distance));
        if ((_frame + animator->CreationSerial()) % interval != 0) {
            animator->Skip(deltaTime);
            continue;
        }
        // A person-sized sphere around the body's origin.
        const bool inView = frustum.IntersectsSphere(position + glm::vec3(0.0f, 1.0f, 0.0f), 1.5f);
        animator->Evaluate(deltaTime, DetailAt(distance, inView));
    }
}

}  // namespace engine
