#pragma once

#include "Engine/Core/Subsystem.h"

#include <vector>

namespace engine {

class Animator;
class World;

// The animate phase of the frame: every enabled animator of the world, in creation order.
// Headless worlds run it too, so graphs, events and curves behave the same without drawing.
class AnimationSubsystem final : public ISubsystem {
public:
    explicit AnimationSubsystem(World& world) : _world(world) {}

    std::string_view SubsystemName() const override { return "Animation"; }
    void OnAnimate(float deltaTime) override;

private:
    World& _world;
    std::vector<Animator*> _batch;  // keeps its memory between frames
};

}  // namespace engine
