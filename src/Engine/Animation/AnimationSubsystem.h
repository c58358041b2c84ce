#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Subsystem.h"
#include "Engine/Rendering/CameraView.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class World;

// The animate phase of the frame: every enabled animator of the world, in creation order.
// Headless worlds run it too, so graphs, events and curves behave the same without drawing.
// Joins the world's frame when made and leaves it when destroyed. Given a viewpoint, animators
// far from it are evaluated less often (level of detail), catching up on the time they missed;
// their turns are staggered so the cost spreads over the frames; beyond arm's reach of the eye
// they go without IK, and out of the view their bones stay as they are.
class AnimationSubsystem final : public ISubsystem {
public:
    explicit AnimationSubsystem(World& world);
    ~AnimationSubsystem() override;
    AnimationSubsystem(const AnimationSubsystem&) = delete;
    AnimationSubsystem& operator=(const AnimationSubsystem&) = delete;

    std::string_view SubsystemName() const override { return "Animation"; }
    void OnAnimate(float deltaTime) override;

    // Where the level of detail is measured from (the camera's view); none: every animator every
    // frame in full.
    using Viewpoint = std::function<std::optional<CameraView>()>;
    void SetViewpoint(Viewpoint viewpoint) { _viewpoint = std::move(viewpoint); }
    // Frames from one evaluation to the next at a distance from the viewpoint.
    static int IntervalAt(float distance);
    // How much of an evaluation a body at that distance, in the view or not, is worth.
    static AnimatorDetail DetailAt(float distance, bool inView);

private:
    World& _world;
    Viewpoint _viewpoint;
    std::uint64_t _frame = 0;
    std::vector<Animator*> _batch;  // keeps its memory between frames
};

}  // namespace engine
