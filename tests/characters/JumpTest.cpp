/*
 * Checks a person's jump through whole physics frames: its height, the two conditions that hold
 * back the next jump, and that it leaves horizontal speed alone.
 */
#include "PersonFixture.h"

#include <gmock/gmock.h>

#include <algorithm>

using characters_test::PersonTest;

namespace {

TEST_F(PersonTest, JumpReachesItsHeightAndWaitsForCooldownAndGround) {
    engine::GameObject& person = Spawn();
    auto& jump = JumpOf(person);
    int performed = 0;
    jump.Performed().Subscribe([&](game::CharacterJump&) { ++performed; });
    ASSERT_TRUE(jump.IsGrounded());
    // Launch speed for a height of 1 under normal gravity: sqrt(2 * 9.81 * 1) is about 4.43.
    EXPECT_NEAR(jump.JumpSpeed(), 4.43f, 0.01f);

    const float groundHeight = person.GetTransform().Position().y;
    jump.TryPerform();
    EXPECT_EQ(performed, 1);
    EXPECT_NEAR(BodyOf(person).Velocity().y, jump.JumpSpeed(), 1e-4f);
    jump.TryPerform();  // cooling down
    EXPECT_EQ(performed, 1);

    float peak = groundHeight;
    // The flight lasts about 2 * 4.43 / 9.81 = 0.9 s with its top near 0.45 s, so these 0.6 s
    // include the peak.
    for (int i = 0; i < 30; ++i) {  // 0.6 s: past the cooldown, still in the air
        Run(kStep);
        peak = std::max(peak, person.GetTransform().Position().y);
    }
    EXPECT_FALSE(jump.IsGrounded());
    EXPECT_LE(jump.CooldownTimeRemaining(), 0.0f);
    // The cooldown is over, so being off the ground is the sole reason for refusal.
    jump.TryPerform();
    EXPECT_EQ(performed, 1);

    Run(0.6f);  // landed
    EXPECT_NEAR(peak - groundHeight, 1.0f, 0.05f);
    ASSERT_TRUE(jump.IsGrounded());
    jump.TryPerform();
    EXPECT_EQ(performed, 2);
}

TEST_F(PersonTest, JumpKeepsTheRunningSpeed) {
    game::PersonSettings settings;
    settings.movement.speed = 3.0f;
    engine::GameObject& person = Spawn(settings);
    MovementOf(person).WorldSpaceDirection = {0, 0, 1};
    Run(1.5f);
    const float before = BodyOf(person).Velocity().z;
    JumpOf(person).TryPerform();
    // Exact, because the jump may change only the vertical speed.
    EXPECT_EQ(BodyOf(person).Velocity().z, before);
    Run(0.3f);
    EXPECT_NEAR(BodyOf(person).Velocity().z, 3.0f, 0.01f);  // no ground, no friction
}

}  // namespace
