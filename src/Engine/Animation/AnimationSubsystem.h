#pragma once

#include "Engine/Core/Subsystem.h"

#include <vector>

namespace engine {

class Animator;
class World;

// The animate phase of the frame: every enabled animator of the world, in creation order.
// Headless worlds run it too, so graphs, events and curves behave the same without drawing.
// Joins the world's frame when made and leaves it when destroyed.
class AnimationSubsystem final : public ISubsystem {
public:
    explicit AnimationSubsystem(World& world);
    ~AnimationSubsystem() override;
    AnimationSubsystem(const AnimationSubsystem&) = delete;
    AnimationSubsystem& operator=(const AnimationSubsystem&) = delete;

    std::string_view SubsystemName() const override { return "Animation"; }
    void OnAnimate(float deltaTime) override;

private:
    World& _world;
    std::vector<Animator*> _batch;  // keeps its memory between frames
};

}  // namespace engine
