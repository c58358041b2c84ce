/*
 * Runs persons through simulated frames to check what takes away their control over movement and
 * heading, and what gives it back. Lying down stuns a person and keeps renewing a timed movement
 * block, and that block holds the movement and jump components disabled until its time drops below
 * zero, so control returns a little after the stun ends. Death switches off the physics as well,
 * and a respawn has to undo both. The remaining tests cover turning toward the look-at point and a
 * body that turns along its velocity.
 */
#include "PersonFixture.h"

#include "Plugins/App/Characters/Character_OnDied_DisablePhysics.h"
#include "Plugins/App/Characters/Movement/Laying.h"
#include "Plugins/App/Characters/Movement/MovementBlock.h"
#include "Plugins/App/Characters/Movement/RotateAlongVelocity.h"
#include "Plugins/App/Characters/Movement/Stun.h"

#include "Engine/Core/Errors.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Collider.h"

#include <gmock/gmock.h>

#include <glm/geometric.hpp>

using characters_test::PersonTest;

namespace {

using characters_test::kWalkerSpeed;
using characters_test::Walker;

// Heading about the up axis, measured from world forward: 0 looks along +Z, 90 along +X, and the
// left side is negative.
float HeadingDegrees(const engine::GameObject& person) {
    const glm::vec3 forward = person.GetTransform().Forward();
    return engine::SignedAngle(engine::kForward, forward, engine::kUp);
}

TEST_F(PersonTest, NegativeDurationsAreRejected) {
    engine::GameObject& person = Spawn();
    // The unary plus turns each lambda into a plain function pointer. Without it the two lambdas
    // would have different types and could not share one braced list.
    for (auto call : {+[](engine::GameObject& p) { p.GetComponent<game::Laying>()->LayFor(-1.0f); },
                      +[](engine::GameObject& p) { p.GetComponent<game::MovementBlock>()->SetFor(-0.5f); }}) {
        try {
            call(person);
            // ADD_FAILURE records the miss and lets the loop go on, so the second component is
            // still checked.
            ADD_FAILURE() << "a negative duration was accepted";
        } catch (const engine::ArgumentOutOfRangeException& error) {
            EXPECT_EQ(error.ParamName(), "duration");
        }
    }
}

TEST_F(PersonTest, LaidDownPersonStaysPutUntilTheLieAndTheBlockAreOver) {
    engine::GameObject& person = Spawn(Walker());
    auto& laying = *person.GetComponent<game::Laying>();
    auto& stun = *person.GetComponent<game::Stun>();
    auto& movement = MovementOf(person);
    laying.LayFor(2.0f);
    laying.LayFor(1.0f);  // a shorter request never shortens the lie
    EXPECT_EQ(laying.RemainingTime(), 2.0f);
    EXPECT_TRUE(stun.IsActive());

    movement.WorldSpaceDirection = {0, 0, 1};
    const glm::vec3 start = person.GetTransform().Position();
    for (int i = 0; i < 100; ++i) {  // alive but stunned: no turning toward a point on the right either
        // The point is set again before each step, because it is carried along with the person and
        // a single placement would not stay at a fixed spot in the world.
        LookAtOf(person).SetPosition(start + glm::vec3(10, 1.4f, 0));
        Run(kStep);
    }
    EXPECT_NEAR(HeadingDegrees(person), 0.0f, 1e-3f);
    EXPECT_FALSE(movement.Enabled());
    EXPECT_FALSE(JumpOf(person).Enabled());
    EXPECT_LT(glm::length(person.GetTransform().Position() - start), 0.01f);

    // The lie is over, the last block renewed in its final frame runs another quarter second.
    Run(0.2f);
    // Here 0.2 s have passed since the lie ended: the stun is gone, but the block's 0.25 s are
    // not. The next 0.1 s bring the total to 0.3 s and release it.
    EXPECT_FALSE(stun.IsActive());
    EXPECT_FALSE(movement.Enabled());
    Run(0.1f);
    EXPECT_TRUE(movement.Enabled());
    EXPECT_TRUE(JumpOf(person).Enabled());
    Run(1.0f);
    // The direction was set once, before the stun, and is not set again. Walking off now shows
    // that the block holds the input back without erasing it.
    EXPECT_GT(person.GetTransform().Position().z - start.z, 0.3f);
}

TEST_F(PersonTest, BlockKeepsTheLongerTimeAndReleasesInTheFirstFrameBelowZero) {
    engine::GameObject& person = Spawn();
    auto& block = *person.GetComponent<game::MovementBlock>();
    block.SetFor(1.0f);
    block.SetFor(0.5f);
    EXPECT_EQ(block.RemainingTime(), 1.0f);
    EXPECT_FALSE(MovementOf(person).Enabled());

    int frames = 0;
    // A remaining time of exactly zero still blocks. Movement has to be enabled in the same frame
    // that takes the time below zero, so nothing is run between leaving the loop and the checks.
    while (block.RemainingTime() >= 0.0f) {
        EXPECT_FALSE(MovementOf(person).Enabled()) << "frame " << frames;
        Run(kStep);
        ++frames;
    }
    // One second takes about 50 steps; the margin of one frame absorbs rounding in the repeated
    // subtraction.
    EXPECT_NEAR(frames, 50, 1);
    EXPECT_TRUE(MovementOf(person).Enabled());
    EXPECT_TRUE(JumpOf(person).Enabled());

    block.SetFor(5.0f);
    // Initialize drops the pending 5 s but does not enable movement itself; that is left to the
    // block's next update.
    block.Initialize();  // a respawn: released on the next frame
    EXPECT_FALSE(MovementOf(person).Enabled());
    Run(kStep);
    EXPECT_TRUE(MovementOf(person).Enabled());
}

TEST_F(PersonTest, TurnsTowardTheLookAtPointAndNeverFacesStraightUp) {
    engine::GameObject& person = Spawn();
    engine::Transform& lookAt = LookAtOf(person);
    auto aimAt = [&](glm::vec3 offset) {
        for (int i = 0; i < 50; ++i) {
            lookAt.SetPosition(person.GetTransform().Position() + offset);
            Run(kStep);
        }
    };
    aimAt({10, 1.4f, 0});  // to the right
    EXPECT_NEAR(HeadingDegrees(person), 90.0f, 0.5f);

    const glm::quat before = person.GetTransform().Rotation();
    aimAt({0, 3, 0});  // straight above: no heading to take
    const glm::quat after = person.GetTransform().Rotation();
    // An offset straight up has no horizontal part, and normalizing a zero vector would fill the
    // rotation with NaN. The person must keep the heading it had.
    EXPECT_FALSE(glm::any(glm::isnan(glm::vec4(after.x, after.y, after.z, after.w))));
    EXPECT_LT(engine::Angle(before, after), 0.01f);

    // Equal negative x and z lie 45 degrees past the left side: -90 - 45 = -135. Coming from 90,
    // the shorter way round is 135 degrees, which has to fit into the 50 steps.
    aimAt({-10, 0, -10});  // behind on the left
    EXPECT_NEAR(HeadingDegrees(person), -135.0f, 0.5f);
}

// Placed with a new heading (as at a spawn point or out of a car), with its look-at point turned
// along: the turner finds nothing to do and must not pull it back toward the old heading.
TEST_F(PersonTest, APersonTurnedInPlaceByCodeKeepsItsNewHeading) {
    engine::GameObject& person = Spawn();
    ASSERT_NEAR(HeadingDegrees(person), 0.0f, 0.5f);
    for (const float heading : {90.0f, -150.0f}) {
        person.GetTransform().SetPositionAndRotation(person.GetTransform().Position() + glm::vec3(2, 0, 1),
                                                     engine::Euler(0, heading, 0));
        Run(kStep);
        // The check after one step catches a turner that snaps back at once, the later one a
        // turner that drifts back slowly.
        EXPECT_NEAR(HeadingDegrees(person), heading, 0.5f) << "after one step";
        Run(0.5f);
        EXPECT_NEAR(HeadingDegrees(person), heading, 0.5f) << "and for good";
    }
}

TEST_F(PersonTest, DeadPersonLosesPhysicsStopsTurningAndIsBlockedEveryFrame) {
    engine::GameObject& person = Spawn(Walker());
    auto& character = CharacterOf(person);
    auto& body = BodyOf(person);
    auto& capsule = *person.GetComponent<engine::CapsuleCollider>();
    auto& movement = MovementOf(person);
    movement.WorldSpaceDirection = {0, 0, 1};
    Run(0.5f);

    character.Hit(game::DangerArgs(500.0f, game::DamageType::Gun, {0, 0, 1}));
    // No frame has run since the hit, so the physics must be switched off within the Hit call and
    // not by a later update.
    EXPECT_TRUE(body.IsKinematic());
    EXPECT_FALSE(capsule.Enabled());

    const glm::vec3 corpse = person.GetTransform().Position();
    const float heading = HeadingDegrees(person);
    for (int i = 0; i < 100; ++i) {
        LookAtOf(person).SetPosition(corpse + glm::vec3(10, 1.4f, 0));
        Run(kStep);
        // Checked inside the loop, since a block that lapsed for one frame and was then renewed
        // would not show at the end.
        EXPECT_FALSE(movement.Enabled());
    }
    // Exact equality: nothing may write a new rotation to a dead person, not even one that differs
    // by rounding.
    EXPECT_EQ(HeadingDegrees(person), heading);
    EXPECT_LT(glm::length(person.GetTransform().Position() - corpse), 1e-4f);

    // Respawned: alive, solid and walking again.
    person.GetComponent<game::Character_OnDied_DisablePhysics>()->Initialize();
    // A respawn takes both calls, one for the body and collider and one for the character's life.
    // The movement block is not reset here, so its last quarter second has to run out, which the
    // 0.3 s below allow for.
    character.Initialize();
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_TRUE(capsule.Enabled());
    Run(0.3f);
    EXPECT_TRUE(movement.Enabled());
}

TEST_F(PersonTest, DisablePhysicsLeavesTriggerVolumesOn) {
    game::PersonTemplate::Register(world, {}, bus);
    // The trigger is added inside the outer factory, so it already belongs to the person when the
    // outer Instantiate returns.
    engine::GameObject& person = world.Instantiate([](engine::World& w) -> engine::GameObject& {
        engine::GameObject& copy = w.Instantiate(game::PersonTemplate::kName);
        engine::GameObject& reach = w.CreateGameObject("Reach", &copy.GetTransform());
        reach.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
        return copy;
    });
    CharacterOf(person).Hit(game::DangerArgs(500.0f, game::DamageType::Car, {0, 0, 1}));
    EXPECT_TRUE(person.GetTransform()
                    .Find("Reach")
                    ->GetGameObject()
                    .GetComponent<engine::SphereCollider>()
                    ->Enabled());
    EXPECT_FALSE(person.GetComponent<engine::CapsuleCollider>()->Enabled());
}

TEST_F(PersonTest, RotateAlongVelocityKeepsItsHeadingAtRest) {
    engine::GameObject& flyer = world.CreateGameObject("Flyer");
    flyer.GetTransform().SetPositionAndRotation({0, 5, 0}, engine::Euler(0, 30, 0));
    auto& body = flyer.AddComponent<engine::Rigidbody>();
    // With gravity the body would pick up a downward speed and turn along it, and the test could
    // not observe a body at rest.
    body.SetUseGravity(false);
    flyer.AddComponent<engine::SphereCollider>();
    flyer.AddComponent<game::RotateAlongVelocity>();

    Run(0.2f);
    EXPECT_LT(engine::Angle(flyer.GetTransform().Rotation(), engine::Euler(0, 30, 0)), 0.01f);

    body.SetVelocity({0, 0, -3});
    Run(0.1f);
    // For exactly opposite directions the signed angle may come out as 180 or -180, so its
    // absolute value is compared.
    EXPECT_NEAR(std::fabs(engine::SignedAngle(engine::kForward, flyer.GetTransform().Forward(), engine::kUp)),
                180.0f, 0.5f);
}

}  // namespace
