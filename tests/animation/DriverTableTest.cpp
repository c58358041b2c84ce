#include "AnimatedPersonFixture.h"

#include "Plugins/App/Animations/CharacterArmsLayer.h"
#include "Plugins/App/Animations/CharacterReloadAnimation.h"
#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/Characters/Movement/Laying.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"

#include <cmath>

namespace animation_test {
namespace {

using DriverTable = AnimatedPersonTest;

// The blend speeds ease toward the body's velocity at the driver's acceleration; a stop from a
// run of 5 m/s at 1 m/s per second takes 5 s.
TEST_F(DriverTable, BlendSpeedsMoveTowardTheVelocityAtTheAcceleration) {
    kit.animationAcceleration = 1.0f;
    engine::GameObject& person = Spawn();
    engine::Animator& animator = AnimatorOf(person);
    auto& body = *person.GetComponent<engine::Rigidbody>();
    auto& movement = *person.GetComponent<game::CharacterMovement>();
    movement.SetEnabled(false);  // the test drives the body, sliding on the frictionless ground

    struct Case {
        glm::vec3 velocity;  // world, the person faces +Z
        float seconds;
        float speedX, speedY;
    };
    // From rest, one after the other.
    const Case cases[] = {
        {{0, 0, 5}, 1.0f, 0.0f, 1.0f}, {{0, 0, 5}, 4.0f, 0.0f, 5.0f}, {{0, 0, 0}, 2.0f, 0.0f, 3.0f},
        {{0, 0, 0}, 3.0f, 0.0f, 0.0f}, {{3, 0, 4}, 1.0f, 0.6f, 0.8f}, {{3, 0, 4}, 9.0f, 3.0f, 4.0f},
    };
    for (const Case& c : cases) {
        const auto frames = static_cast<int>(c.seconds / kFrame);
        for (int i = 0; i < frames; ++i) {
            body.SetVelocity(c.velocity);
            Frames(1);
        }
        EXPECT_NEAR(animator.GetFloat("SpeedX"), c.speedX, 2e-3f) << c.velocity.x << " " << c.seconds;
        EXPECT_NEAR(animator.GetFloat("SpeedY"), c.speedY, 2e-3f) << c.velocity.z << " " << c.seconds;
        const float length = std::hypot(c.speedX, c.speedY);
        EXPECT_NEAR(animator.GetFloat("RunAnimationSpeed"), length == 0.0f ? 1.0f : length, 2e-3f);
    }
}

// The fall variant: forward when hit from behind, backward from the front, the side or above.
TEST_F(DriverTable, DeathVariantFollowsWhereTheKillingHitCameFrom) {
    struct Case {
        glm::vec3 hitDirection;
        float variant;
        const char* state;
    };
    const Case cases[] = {
        {{0, 0, 1}, 1.0f, "DeathForward"},  // from behind, the person faces +Z
        {{0.3f, -0.5f, 1}, 1.0f, "DeathForward"}, {{0, 0, -1}, 0.0f, "DeathBackward"},  // from the front
        {{1, 0, -0.2f}, 0.0f, "DeathBackward"},  // from the side, a little ahead
        {{0, -1, 0}, 0.0f, "DeathBackward"},     // straight down flattens to nothing
    };
    float x = 0.0f;
    for (const Case& c : cases) {
        engine::GameObject& person = Spawn({x += 3.0f, 0, 0});
        CharacterOf(person).Hit(game::DangerArgs(500.0f, game::DamageType::Gun, c.hitDirection));
        EXPECT_TRUE(AnimatorOf(person).GetBool("Dead"));
        EXPECT_FLOAT_EQ(AnimatorOf(person).GetFloat("DeathVariant"), c.variant) << c.state;
        Frames(1);
        EXPECT_TRUE(InBaseState(person, c.state)) << c.state;
    }
}

// Reload progress 0..1 over the reload, its fractional part when a modifier speeds it up.
TEST_F(DriverTable, ReloadProgressFollowsTheGunsReloadTimer) {
    struct Case {
        float progressModifier;
        float remaining;
        float progress;
    };
    const Case cases[] = {{1.0f, 1.5f, 0.25f},
                          {1.0f, 0.5f, 0.75f},
                          {2.0f, 0.5f, 0.5f},
                          {2.0f, 1.5f, 0.5f},
                          {2.0f, 1.75f, 0.25f}};
    for (const Case& c : cases) {
        kit.reload.progressModifier = c.progressModifier;
        engine::GameObject& person = Spawn();
        engine::Animator& animator = AnimatorOf(person);
        ArsenalOf(person).SetEquippedWeaponIndex(kRifle);
        game::Gun& rifle = GunOf(person, kRifle);
        Frames(1);
        EXPECT_FALSE(animator.GetBool("Reloading"));
        EXPECT_FLOAT_EQ(animator.GetFloat("ReloadProgress"), 1.0f);

        rifle.SetBulletsInClip(0);
        rifle.Reload();
        float remaining = 0.0f;
        while (rifle.TryGetRemainingReloadTime(remaining) && remaining > c.remaining + 1e-4f) Frames(1);
        ASSERT_NEAR(remaining, c.remaining, 1e-4f);
        // Time stands still for one frame, so the driver reads that very remaining time.
        world.GetTime().SetTimeScale(0.0f);
        Frames(1);
        world.GetTime().SetTimeScale(1.0f);
        EXPECT_TRUE(animator.GetBool("Reloading"));
        EXPECT_NEAR(animator.GetFloat("ReloadProgress"), c.progress, 1e-4f)
            << c.progressModifier << " " << c.remaining;
        EXPECT_FLOAT_EQ(animator.GetFloat("ReloadType"), 2.0f);
        world.Destroy(person);
        Frames(1);
    }
}

// While reloading, the chest and head take the reload pose over the animation, after it.
TEST_F(DriverTable, ReloadPoseOverridesChestAndHeadOnlyWhileReloading) {
    kit.reload.chestRotation = engine::Euler(20.0f, 0.0f, 0.0f);
    kit.reload.headRotation = engine::Euler(35.0f, 0.0f, 0.0f);
    engine::GameObject& person = Spawn();
    ArsenalOf(person).SetEquippedWeaponIndex(kPistol);
    Frames(2);
    engine::Transform& head = Bone(person, engine::HumanBone::Head);
    EXPECT_GT(engine::Angle(head.LocalRotation(), kit.reload.headRotation), 5.0f);

    GunOf(person, kPistol).SetBulletsInClip(0);
    GunOf(person, kPistol).Reload();
    Frames(2);
    EXPECT_LT(engine::Angle(head.LocalRotation(), kit.reload.headRotation), 0.01f);
    Run(2.0f);
    EXPECT_FALSE(AnimatorOf(person).GetBool("Reloading"));
    EXPECT_GT(engine::Angle(head.LocalRotation(), kit.reload.headRotation), 5.0f);
}

// The arms layer fades in over half a second for a two-handed aim or a reload, and out again.
TEST_F(DriverTable, ArmsLayerFadesWithAimingAndReloading) {
    engine::GameObject& person = Spawn();
    engine::Animator& animator = AnimatorOf(person);
    const int arms = animator.GetLayerIndex("Arms");
    Frames(2);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(arms), 0.0f);  // fists

    ArsenalOf(person).SetEquippedWeaponIndex(kRifle);
    Frames(2);
    EXPECT_NEAR(animator.GetLayerWeight(arms), 0.5f, 1e-5f);
    Frames(2);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(arms), 1.0f);

    ArsenalOf(person).SetEquippedWeaponIndex(kPistol);  // one hand: no arms layer...
    Frames(4);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(arms), 0.0f);
    GunOf(person, kPistol).SetBulletsInClip(0);  // ...until it reloads
    GunOf(person, kPistol).Reload();
    Frames(4);
    EXPECT_FLOAT_EQ(animator.GetLayerWeight(arms), 1.0f);
    EXPECT_TRUE(animator.IsInState(arms, "Reload"));
}

TEST_F(DriverTable, LyingFollowsTheLayingComponent) {
    engine::GameObject& person = Spawn();
    person.GetComponent<game::Laying>()->LayFor(1.0f);
    Frames(1);
    EXPECT_TRUE(AnimatorOf(person).GetBool("Laying"));
    Frames(1);
    EXPECT_TRUE(InBaseState(person, "Lying"));
    Run(1.0f);
    EXPECT_FALSE(AnimatorOf(person).GetBool("Laying"));
}

}  // namespace
}  // namespace animation_test
