/*
 * Checks that an animator's root motion is passed to a parent object while the body itself keeps
 * its local position. A procedural clip supplies a known speed and turn; four frames are run with
 * both conditions met, then four more with each condition unmet in turn.
 */
#include "AnimatorFixture.h"

#include "Plugins/App/Animations/RootMotion/IRootMotionCondition.h"
#include "Plugins/App/Animations/RootMotion/RootMotionRedirect.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"

#include <gtest/gtest.h>

namespace animation_test {
namespace {

// A condition the test can flip by hand.
class SwitchCondition final : public engine::Component, public game::IRootMotionCondition {
public:
    bool met = true;
    bool IsMet() const override { return met; }
};

// A clip walking 1 m/s forward while turning 90 degrees per second, on a body under a top object
// that the redirect moves.
TEST(RootMotionRedirect, MovesTheTopObjectOnlyWhileEveryConditionHolds) {
    engine::AnimatorController controller("Walker");
    engine::AnimationClip clip = engine::AnimationClip::Procedural(1.0f, true, [](const auto&, auto&) {});
    clip.rootVelocity = {0.0f, 0.0f, 1.0f};
    clip.rootTurnSpeed = 90.0f;
    controller.AddLayer("Base").AddState("Walk", clip);
    controller.Build();

    engine::World world;
    engine::World::SetRethrowExceptions(true);
    engine::AnimationSubsystem animation{world};
    engine::GameObject* top = nullptr;
    engine::GameObject* body = nullptr;
    SwitchCondition* first = nullptr;
    SwitchCondition* second = nullptr;
    world.Instantiate([&](engine::World& w) -> engine::GameObject& {
        top = &w.CreateGameObject("Top");
        body = &w.CreateGameObject("Body", &top->GetTransform());
        engine::BuildHumanSkeleton(w, body->GetTransform());
        body->AddComponent<engine::Animator>(&controller).RebindBones();
        first = &body->AddComponent<SwitchCondition>();
        // One condition sits on the body and one on a child, so the redirect has to heed both
        // places.
        second = &w.CreateGameObject("Below", &body->GetTransform()).AddComponent<SwitchCondition>();
        body->AddComponent<game::RootMotionRedirect>(&top->GetTransform());
        return *top;
    });

    for (int i = 0; i < 4; ++i) world.RunFrame(0.125f);
    // Four frames of 0.125 s make 0.5 s: 0.5 m of path and 90 * 0.5 = 45 degrees. A path that
    // bends with the turn ends nearer z = 0.45, which the tolerance still admits.
    EXPECT_NEAR(top->GetTransform().Position().z, 0.5f, 0.05f);
    EXPECT_NEAR(engine::EulerAngles(top->GetTransform().Rotation()).y, 45.0f, 1.0f);
    EXPECT_EQ(body->GetTransform().LocalPosition(), glm::vec3(0.0f));  // the body stays in place

    const glm::vec3 stopped = top->GetTransform().Position();
    for (SwitchCondition* unmet : {second, first}) {
        // Both are reset first, so one condition alone is unmet in each round.
        first->met = second->met = true;
        unmet->met = false;
        for (int i = 0; i < 4; ++i) world.RunFrame(0.125f);
        EXPECT_EQ(top->GetTransform().Position(), stopped);
        EXPECT_EQ(body->GetTransform().LocalPosition(), glm::vec3(0.0f));
    }
    // The flag is static and would otherwise carry over into later tests.
    engine::World::SetRethrowExceptions(false);
}

}  // namespace
}  // namespace animation_test
