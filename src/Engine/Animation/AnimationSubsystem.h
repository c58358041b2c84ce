#pragma once

#include "Engine/Core/Subsystem.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

class Animator;
class World;

// The animate phase of the frame: every enabled animator of the world, in creation order.
// Headless worlds run it too, so graphs, events and curves behave the same without drawing.
// Joins the world's frame when made and leaves it when destroyed. Given a viewpoint, animators
// far from it are evaluated less often (level of detail), catching up on the time they missed;
// their turns are staggered so the cost spreads over the frames.
class AnimationSubsystem final : public ISubsystem {
public:
    explicit AnimationSubsystem(World& world);
    ~AnimationSubsystem() override;
    AnimationSubsystem(const AnimationSubsystem&) = delete;
    AnimationSubsystem& operator=(const AnimationSubsystem&) = delete;

    std::string_view SubsystemName() const override { return "Animation"; }
    void OnAnimate(float deltaTime) override;

    // Where the level of detail is measured from (the camera); none: every animator every frame.
    using Viewpoint = std::function<std::optional<glm::vec3>()>;
    void SetViewpoint(Viewpoint viewpoint) { _viewpoint = std::move(viewpoint); }
    // Frames from one evaluation to the next at a distance from the viewpoint.
    static int IntervalAt(float distance);

private:
    World& _world;
    Viewpoint _viewpoint;
    std::uint64_t _frame = 0;
    std::vector<Animator*> _batch;  // keeps its memory between frames
};

}  // namespace engine
