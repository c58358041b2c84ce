/*
 * Drives a spawned person through its movement, fists, jump and arsenal components and checks what
 * reaches the animator: parameters, the base layer's state and the hand goals. A trigger is
 * checked before the next frame and the state it leads to after it, so the order of the calls and
 * the frames between them matters. Grip weights move by 1 per second, which sets the run times and
 * expected values in the weapon test.
 */
#include "AnimatedPersonFixture.h"

#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/Characters/Movement/MovementBlock.h"

#include <glm/geometric.hpp>

namespace animation_test {
namespace {

using PersonAnimation = AnimatedPersonTest;

TEST_F(PersonAnimation, WalkingPunchingAndDyingShowInTheAnimatorStates) {
    engine::GameObject& person = Spawn();
    engine::Animator& animator = AnimatorOf(person);
    EXPECT_TRUE(InBaseState(person, "Idle"));
    // Standing still, the playback speed is 1 and not the zero of SpeedY; once walking it follows
    // SpeedY.
    EXPECT_FLOAT_EQ(animator.GetFloat("RunAnimationSpeed"), 1.0f);

    auto& movement = *person.GetComponent<game::CharacterMovement>();
    movement.WorldSpaceDirection = {0, 0, 1};
    Run(1.5f);
    EXPECT_TRUE(InBaseState(person, "Walk"));
    EXPECT_GT(animator.GetFloat("SpeedY"), 0.5f);
    EXPECT_NEAR(animator.GetFloat("SpeedX"), 0.0f, 0.05f);
    EXPECT_NEAR(animator.GetFloat("RunAnimationSpeed"), animator.GetFloat("SpeedY"), 0.05f);

    movement.WorldSpaceDirection = {0, 0, 0};
    Run(1.5f);
    EXPECT_TRUE(InBaseState(person, "Idle"));
    EXPECT_NEAR(animator.GetFloat("SpeedY"), 0.0f, 0.01f);

    game::Fists& fists = FistsOf(person);
    ASSERT_TRUE(fists.CanBeUsed());
    fists.Use();
    // Use sets the trigger, the direction and the block itself, so all three are read before a
    // frame can run the block's time down.
    EXPECT_TRUE(animator.IsTriggerSet("Punched"));
    EXPECT_FLOAT_EQ(animator.GetFloat("PunchDirection"), fists.Hand() == game::Hand::Left ? -1.0f : 1.0f);
    EXPECT_FLOAT_EQ(person.GetComponent<game::MovementBlock>()->RemainingTime(), fists.Cooldown());
    Frames(1);
    EXPECT_TRUE(InBaseState(person, "Punch"));
    // The block shows as a disabled movement component while the punch's cooldown runs.
    EXPECT_FALSE(person.GetComponent<game::CharacterMovement>()->Enabled());

    // Shot from the front: the backward fall.
    Run(1.5f);
    CharacterOf(person).Hit(game::DangerArgs(500.0f, game::DamageType::Gun, {0, 0, -1}));
    Frames(1);
    EXPECT_TRUE(animator.GetBool("Dead"));
    EXPECT_TRUE(InBaseState(person, "DeathBackward"));
    // A second later the fall is still the current state, so the body does not drift back to Idle.
    Run(1.0f);
    EXPECT_TRUE(InBaseState(person, "DeathBackward"));
}

TEST_F(PersonAnimation, AJumpPlaysTheJump) {
    engine::GameObject& person = Spawn();
    auto& jump = *person.GetComponent<game::CharacterJump>();
    ASSERT_TRUE(jump.Can());
    jump.TryPerform();
    EXPECT_TRUE(AnimatorOf(person).IsTriggerSet("Jumped"));
    Frames(1);
    EXPECT_TRUE(InBaseState(person, "Jump"));
}

// The hands follow the grips of what is equipped: the pistol has a right grip only, the rifle a
// grip for each hand, the fists none.
TEST_F(PersonAnimation, HandWeightsFollowTheEquippedWeapon) {
    engine::GameObject& person = Spawn();
    game::CharacterIK& ik = IKOf(person);
    engine::Animator& animator = AnimatorOf(person);
    game::CharacterArsenal& arsenal = ArsenalOf(person);
    Frames(1);
    EXPECT_TRUE(ik.LookAtActive);
    EXPECT_EQ(ik.RightHand, nullptr);
    EXPECT_EQ(ik.LeftHand, nullptr);
    EXPECT_FALSE(animator.GetBool("TwoHandAim"));

    arsenal.SetEquippedWeaponIndex(kPistol);
    Run(0.5f);
    // Half a second at 1 per second: 0 + 0.5.
    EXPECT_NEAR(ik.RightIkWeight(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(ik.LeftIkWeight(), 0.0f);
    EXPECT_EQ(ik.RightHand, &GunOf(person, kPistol).RightHandle()->Transform());
    EXPECT_FALSE(animator.GetBool("TwoHandAim"));
    // 1.5 seconds in all would give 1.5, so this also checks that the weight stops at 1.
    Run(1.0f);
    EXPECT_FLOAT_EQ(ik.RightIkWeight(), 1.0f);
    // The goal handed to the solver is the grip's pose.
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(engine::AvatarIKGoal::RightHand), 1.0f);
    EXPECT_LT(
        glm::distance(animator.GetIKPosition(engine::AvatarIKGoal::RightHand), ik.RightHand->Position()),
        0.05f);

    arsenal.SetEquippedWeaponIndex(kRifle);
    // The right hand's weight starts at 1 from the pistol; the left has to climb from 0, which
    // takes this whole second.
    Run(1.0f);
    EXPECT_FLOAT_EQ(ik.LeftIkWeight(), 1.0f);
    EXPECT_FLOAT_EQ(ik.RightIkWeight(), 1.0f);
    EXPECT_TRUE(animator.GetBool("TwoHandAim"));
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 1.0f);

    arsenal.SetEquippedWeaponIndex(game::WeaponLoadout::kFistsIndex);
    // With no grips the weights fall as fast as they rose: 1 - 0.5 here, 0 after the next half
    // second.
    Run(0.5f);
    EXPECT_NEAR(ik.LeftIkWeight(), 0.5f, 1e-5f);
    EXPECT_NEAR(ik.RightIkWeight(), 0.5f, 1e-5f);
    EXPECT_FALSE(animator.GetBool("TwoHandAim"));
    Run(0.5f);
    EXPECT_FLOAT_EQ(ik.LeftIkWeight(), 0.0f);
    EXPECT_FLOAT_EQ(ik.RightIkWeight(), 0.0f);
}

}  // namespace
}  // namespace animation_test
