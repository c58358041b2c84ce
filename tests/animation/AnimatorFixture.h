#pragma once

#include "Engine/Animation/AnimationSubsystem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorReceivers.h"
#include "Engine/Animation/HumanSkeleton.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/World.h"

#include <string>
#include <vector>

namespace animation_test {

// Writes down the animation events it hears, with the animator's game time.
class EventLog : public engine::Component, public engine::IAnimationEventReceiver {
public:
    std::vector<std::string> names;
    std::vector<float> times;
    void OnAnimationEvent(std::string_view name) override {
        names.emplace_back(name);
        times.push_back(GetWorld().GetTime().TimeSinceStart());
    }
};

// A world with the animate phase and one animated body with a skeleton.
struct AnimatedBody {
    engine::World world;
    engine::AnimationSubsystem animation{world};
    engine::GameObject* body = nullptr;
    engine::Animator* animator = nullptr;

    explicit AnimatedBody(const engine::AnimatorController* controller) {
        engine::World::SetRethrowExceptions(true);
        body = &world.CreateGameObject("Body");
        engine::BuildHumanSkeleton(world, body->GetTransform());
        animator = &body->AddComponent<engine::Animator>(controller);
    }
    ~AnimatedBody() { engine::World::SetRethrowExceptions(false); }

    void Frames(int count, float delta = 0.125f) {
        for (int i = 0; i < count; ++i) world.RunFrame(delta);
    }
};

}  // namespace animation_test
