/*
 * Checks what the animator does to the skeleton and its object: posing bones from procedural and
 * keyframed clips, pulling a hand to an IK goal, and moving the body by root motion. Small
 * components play the part of game code by turning a bone late, asking for goals or taking over
 * the motion. Within a frame the clip poses the bones first, the IK pass then adjusts them, and
 * LateUpdate comes after both. The two-bone solver is also tried on a bare chain of transforms,
 * without an animator.
 */
#include "AnimatorFixture.h"

#include "Engine/Animation/TwoBoneIK.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <optional>

namespace {

using animation_test::AnimatedBody;
using engine::AnimationClip;
using engine::AnimatorController;
using engine::HumanBone;

// The chest leans 20 degrees forward; the right upper arm swings with time.
AnimatorController MakeLeaning(bool ikPass) {
    AnimatorController c("Lean");
    auto& base = c.AddLayer("Base");
    // Decides whether the layer calls the IK receivers, such as Reach below.
    base.ikPass = ikPass;
    base.AddState("Lean", AnimationClip::Procedural(
                              1.0f, true, [](const engine::ClipContext& context, engine::HumanPose& pose) {
                                  pose.Rotate(HumanBone::Chest, 20.0f);
                                  // The swing grows with the clip's time, so a changed arm angle
                                  // shows that the bones were really written. A quarter of the way
                                  // through it is -10 degrees.
                                  pose.Rotate(HumanBone::RightUpperArm, -40.0f * context.normalizedTime);
                              }));
    c.Build();
    return c;
}

// Adds a fixed turn to the chest after the animator, as aiming code does.
class ChestTwist : public engine::Component {
public:
    // Set by the test before the first frame, as LateUpdate uses it unchecked.
    engine::Transform* chest = nullptr;

protected:
    // Turns the bone from wherever it stands, so the 30 degrees would pile up if the animator did
    // not write the pose afresh. Multiplying on the right applies the turn in the already leaning
    // chest's own axes.
    void LateUpdate() override { chest->SetLocalRotation(chest->LocalRotation() * engine::Euler(0, 30, 0)); }
};

TEST(AnimatorPose, BonesArePosedFromRestEveryFrameSoLateOffsetsDoNotAddUp) {
    auto controller = MakeLeaning(false);
    AnimatedBody scene(&controller);
    engine::Transform* chest = scene.animator->GetBoneTransform(HumanBone::Chest);
    ASSERT_NE(chest, nullptr);
    const glm::vec3 restPosition = chest->LocalPosition();
    auto& twist = scene.body->AddComponent<ChestTwist>();
    twist.chest = chest;
    // Five twists that added up would come to 150 degrees.
    scene.Frames(5);
    const glm::quat expected = engine::Euler(20, 0, 0) * engine::Euler(0, 30, 0);
    EXPECT_LT(engine::Angle(chest->LocalRotation(), expected), 0.01f);
    // The clip just rotates the chest, so its position must stay exactly as it was at rest.
    EXPECT_EQ(chest->LocalPosition(), restPosition);
    // Every bone a skeleton names is found.
    for (int b = 0; b < engine::kHumanBoneCount; ++b)
        EXPECT_NE(scene.animator->GetBoneTransform(static_cast<HumanBone>(b)), nullptr) << b;
}

// Reaches the right hand for a point in front of the chest while `weight` is above 0.
class Reach : public engine::Component, public engine::IAnimatorIKReceiver {
public:
    engine::Animator* animator = nullptr;
    glm::vec3 target{0.0f};
    float weight = 1.0f;
    int passes = 0;
    void OnAnimatorIK(int) override {
        // Counted before the weight is looked at, so passes can be counted even when no goal is
        // asked for.
        ++passes;
        if (weight <= 0.0f) return;
        // A goal takes both calls: where the hand should go and how strongly it is pulled there.
        animator->SetIKPosition(engine::AvatarIKGoal::RightHand, target);
        animator->SetIKPositionWeight(engine::AvatarIKGoal::RightHand, weight);
    }
};

TEST(AnimatorPose, TheIKPassRecordsGoalsEachFrameAndTheHandReachesThem) {
    auto controller = MakeLeaning(true);
    AnimatedBody scene(&controller);
    auto& reach = scene.body->AddComponent<Reach>();
    reach.animator = scene.animator;
    const glm::vec3 shoulder = scene.animator->GetBoneTransform(HumanBone::RightUpperArm)->Position();
    // Fixed in world space about 0.37 from the resting shoulder, close enough to be reached
    // although the chest leans and the arm swings.
    reach.target = shoulder + glm::vec3(0.1f, -0.2f, 0.3f);
    scene.Frames(3);
    // One pass per frame, since a single layer has its IK pass switched on.
    EXPECT_EQ(reach.passes, 3);
    EXPECT_FLOAT_EQ(scene.animator->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 1.0f);
    const glm::vec3 hand = scene.animator->GetBoneTransform(HumanBone::RightHand)->Position();
    EXPECT_LT(glm::length(hand - reach.target), 0.01f);

    // Goals are not kept from one pass to the next: stop asking and the hand hangs again.
    reach.weight = 0.0f;
    scene.Frames(1);
    EXPECT_FLOAT_EQ(scene.animator->GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 0.0f);
    // The clip has the arm to itself again, so the hand must be clearly away from the old target.
    EXPECT_GT(glm::length(scene.animator->GetBoneTransform(HumanBone::RightHand)->Position() - reach.target),
              0.1f);
}

TEST(AnimatorPose, FromAfarTheIKPassIsLeftOutAndOutOfViewTheBonesStayPut) {
    auto controller = MakeLeaning(true);
    // Distance alone drops the IK pass. The bones stop being written when the body is both far
    // away and behind the eye; close by, facing away changes nothing.
    const struct {
        const char* what;
        float distance;
        bool facing;  // the eye looks at the body, or away from it
        bool ikPasses;
        bool armMoves;
    } cases[] = {
        {"close, in view", 10.0f, true, true, true},
        {"close, behind the eye", 10.0f, false, true, true},
        {"far, in view", 40.0f, true, false, true},
        {"far, behind the eye", 40.0f, false, false, false},
    };
    for (const auto& c : cases) {
        AnimatedBody scene(&controller);
        auto& reach = scene.body->AddComponent<Reach>();
        reach.animator = scene.animator;
        // No goal is set, so movement of the arm comes from the clip and Reach merely counts
        // passes.
        reach.weight = 0.0f;
        engine::CameraView eye;
        // The eye stands on the negative Z side. Unrotated it looks along +Z at the body, and half
        // a turn about Y points it away.
        eye.position = {0.0f, 1.0f, -c.distance};
        eye.rotation = c.facing ? engine::kIdentityRotation : engine::Euler(0, 180, 0);
        scene.animation.SetViewpoint([eye] { return std::optional<engine::CameraView>(eye); });
        engine::Transform* arm = scene.animator->GetBoneTransform(HumanBone::RightUpperArm);
        const glm::quat before = arm->LocalRotation();
        // After 0.75 s the arm has swung by about 30 degrees, or 25 if the last frame is still to
        // be caught up, both far above the 1 degree used as the limit.
        scene.Frames(6);
        EXPECT_EQ(reach.passes > 0, c.ikPasses) << c.what;
        EXPECT_EQ(engine::Angle(arm->LocalRotation(), before) > 1.0f, c.armMoves) << c.what;
        // The graph's clock runs on whatever the detail (far off, every other frame): 0.75 s
        // played, or 0.625 s with the last frame still to catch up.
        EXPECT_GE(scene.animator->CurrentStateNormalizedTime(0), 0.62f) << c.what;
    }
}

TEST(AnimatorPose, TwoBoneIKStretchesTowardTargetsOutOfReachAndHalfWayAtHalfWeight) {
    engine::World world;
    auto& root = world.CreateGameObject("Arm");
    auto& upper = world.CreateGameObject("Upper", &root.GetTransform()).GetTransform();
    auto& lower = world.CreateGameObject("Lower", &upper).GetTransform();
    auto& end = world.CreateGameObject("End", &lower).GetTransform();
    // Two segments of 0.3 hang straight down, so the chain reaches 0.6 at most.
    lower.SetLocalPosition({0, -0.3f, 0});
    end.SetLocalPosition({0, -0.3f, 0});
    // The target lies 2 away, so the chain can only point at it and ends at 0.6 along +Z.
    engine::SolveTwoBoneIK(upper, lower, end, {0, 0, 2.0f}, engine::kIdentityRotation, 1.0f, 0.0f);
    EXPECT_LT(glm::length(end.Position() - glm::vec3(0, 0, 0.6f)), 0.01f) << "straightened toward the target";

    // Undoes the first solve, so the chain hangs straight again with its end at (0, -0.6, 0).
    upper.SetLocalRotation(engine::kIdentityRotation);
    lower.SetLocalRotation(engine::kIdentityRotation);
    const glm::vec3 start = end.Position();
    const glm::vec3 target{0.2f, -0.3f, 0.2f};
    engine::SolveTwoBoneIK(upper, lower, end, target, engine::kIdentityRotation, 0.5f, 0.0f);
    // Half weight puts the end midway between start and target, at (0.1, -0.45, 0.1). The target
    // is about 0.41 from the root and so within reach.
    EXPECT_LT(glm::length(end.Position() - (start + target) * 0.5f), 0.01f);
}

TEST(AnimatorPose, KeyframedClipsInterpolateBetweenKeysAndLoopBackToTheFirst) {
    engine::HumanPose bent;
    bent.Rotate(HumanBone::LeftLowerLeg, 80.0f);
    bent.hipsOffset = {0, -0.2f, 0};
    const engine::HumanPose rest;
    AnimatorController c("Squat");
    // Down in half a second, up again by one: a loop, so it starts over after 1 s.
    c.AddLayer("Base").AddState("Squat",
                                AnimationClip::Keyframed({{1.0f, rest}, {0.0f, rest}, {0.5f, bent}}, true));
    // The keys were given in the order 1.0, 0.0, 0.5 and still play by their times.
    c.Build();
    AnimatedBody scene(&c);
    engine::Transform* knee = scene.animator->GetBoneTransform(HumanBone::LeftLowerLeg);
    engine::Transform* hips = scene.animator->GetBoneTransform(HumanBone::Hips);
    // Read before the first frame, while the hips are at their resting height.
    const float standing = hips->LocalPosition().y;
    // Frames add up from row to row: 0.25, 0.5, 0.75 and 1.25 s. The last lies 0.25 s into the
    // second round, so it matches the first row.
    const struct {
        int frames;
        float knee, drop;
    } checks[] = {{2, 40.0f, 0.1f}, {2, 80.0f, 0.2f}, {2, 40.0f, 0.1f}, {4, 40.0f, 0.1f}};
    for (const auto& check : checks) {
        scene.Frames(check.frames);
        EXPECT_NEAR(engine::Angle(knee->LocalRotation(), engine::kIdentityRotation), check.knee, 0.05f);
        EXPECT_NEAR(standing - hips->LocalPosition().y, check.drop, 1e-4f);
    }
    // A clip without keys is refused when it is made, before a controller sees it.
    EXPECT_THROW(AnimationClip::Keyframed({}, false), engine::ArgumentException);
}

// Having this receiver on the object is enough to stop the animator from moving it; the component
// decides what to do with the movement.
class TakesRootMotion : public engine::Component, public engine::IAnimatorMoveReceiver {
public:
    engine::Animator* animator = nullptr;
    glm::vec3 taken{0.0f};
    // Adds up the step of each frame, so the total can be compared with the distance the object
    // would have gone.
    void OnAnimatorMove() override { taken += animator->DeltaPosition(); }
};

TEST(AnimatorPose, RootMotionMovesTheObjectUnlessAComponentTakesIt) {
    AnimatorController c("Stride");
    auto clip = AnimationClip::Procedural(1.0f, true, {});
    clip.rootVelocity = {0, 0, 2.0f};
    c.AddLayer("Base").AddState("Stride", clip);
    c.Build();

    AnimatedBody moved(&c);
    moved.body->GetTransform().SetRotation(engine::Euler(0, 90, 0));  // facing +X
    // Half a second at 2 per second gives 1. The clip's forward direction is turned with the
    // object, so the step goes along +X.
    moved.Frames(4);
    EXPECT_LT(glm::length(moved.body->GetTransform().Position() - glm::vec3(1.0f, 0, 0)), 1e-4f);

    AnimatedBody redirected(&c);
    auto& taker = redirected.body->AddComponent<TakesRootMotion>();
    taker.animator = redirected.animator;
    redirected.Frames(4);
    // Compared exactly, as nothing may have been added to the position at all.
    EXPECT_EQ(redirected.body->GetTransform().Position(), glm::vec3(0.0f));
    EXPECT_LT(glm::length(taker.taken - glm::vec3(0, 0, 1.0f)), 1e-4f);

    // Takers that come and go after the animator has run are heard from and forgotten.
    auto& late = moved.body->AddComponent<TakesRootMotion>();
    late.animator = moved.animator;
    const glm::vec3 before = moved.body->GetTransform().Position();
    moved.Frames(4);
    EXPECT_EQ(moved.body->GetTransform().Position(), before);
    // The taker receives the full step of about 1 again, in whichever direction the body faces.
    EXPECT_GT(glm::length(late.taken), 0.9f);
    redirected.body->GetWorld().Destroy(taker);
    redirected.Frames(5);
    // Five frames could give up to 1.25. The low limit leaves room for a frame that passes before
    // the removal takes effect.
    EXPECT_GT(redirected.body->GetTransform().Position().z, 0.5f);
}

}  // namespace
