#include "GameFixture.h"

#include "Plugins/App/Loader/KillCounter.h"
#include "Plugins/App/Weapons/Gun.h"
#include "Plugins/App/Weapons/Templates/WeaponLoadout.h"
#include "Plugins/App/Weapons/WeaponConfig.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Math/Rotation.h"

#include <algorithm>

namespace {

using engine::KeyCode;
using game::WeaponLoadout;

TEST_F(GameFixture, WalkingFiveSecondsForwardCoversTheWalkingSpeedLessTheStart) {
    HoldKey(KeyCode::W, 300);
    const glm::vec3 moved = PlayerPosition() - start;
    // 3.5 m/s for 5 s, less a quarter second of speeding up and what ground friction takes.
    EXPECT_NEAR(glm::dot(moved, forward), 17.0f, 0.4f);
    EXPECT_NEAR(glm::dot(moved, right), 0.0f, 0.1f);
    EXPECT_NEAR(moved.y, 0.0f, 0.05f);
}

TEST_F(GameFixture, SprintGoesFurtherAndTheCameraTurnsTheWalk) {
    KeyDown(KeyCode::LeftShift);
    HoldKey(KeyCode::W, 300);
    KeyUp(KeyCode::LeftShift);
    const float sprinted = glm::dot(PlayerPosition() - start, forward);
    EXPECT_GT(sprinted, 17.0f * 1.3f);
    Frames(60);  // to a stop

    // A quarter turn to the left, then W walks the other way along the street's cross axis.
    TurnCamera(-480.0f);
    const glm::vec3 before = PlayerPosition();
    HoldKey(KeyCode::W, 60);
    const glm::vec3 moved = PlayerPosition() - before;
    EXPECT_LT(glm::dot(moved, right), -1.5f);
    EXPECT_NEAR(glm::dot(moved, forward), 0.0f, 0.3f);
}

TEST_F(GameFixture, SpaceJumpsOnceAndThePlayerLands) {
    Frames(10);
    KeyDown(KeyCode::Space);
    Frames(1);
    KeyUp(KeyCode::Space);
    float highest = 0.0f;
    for (int i = 0; i < 90; ++i) {
        Frames(1);
        highest = std::max(highest, PlayerPosition().y - start.y);
    }
    // One metre high, as the designer data says; then back on the ground.
    EXPECT_NEAR(highest, 1.0f, 0.15f);
    EXPECT_NEAR(PlayerPosition().y, start.y, 0.05f);
}

TEST_F(GameFixture, APunchHurtsTheManOnTheLeft) {
    game::Character& man = *scene.targets[0];
    TurnCamera(-480.0f);
    HoldKey(KeyCode::W, 30);  // up against him
    ASSERT_EQ(Equipped(), WeaponLoadout::kFistsIndex);
    Click();
    // The man flinches: his body plays the hit reaction, then stands again.
    const engine::Animator& body = *man.GetComponentInChildren<engine::Animator>();
    bool flinched = false;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        flinched = flinched || body.IsInState(0, "HitReaction");
    }
    EXPECT_LT(man.Health(), man.MaxHealth());
    EXPECT_TRUE(flinched);
    EXPECT_TRUE(body.IsInState(0, "Idle")) << body.CurrentStateName(0);
    EXPECT_TRUE(scene.player->IsAlive());
}

TEST_F(GameFixture, APistolShotHurtsTheTouristBehindAndSpendsARound) {
    game::Character& tourist = *scene.targets[1];
    HoldKey(KeyCode::Tab, 1);
    ASSERT_EQ(Equipped(), WeaponLoadout::kPistolIndex);
    auto& pistol = dynamic_cast<game::Gun&>(scene.arsenal->EquippedWeapon());
    const int clip = pistol.BulletsInClip();
    TurnCamera(960.0f);
    Frames(90);  // the body turns after the camera, and the chest with the gun settles on the aim
    Click();
    Frames(5);
    EXPECT_EQ(pistol.BulletsInClip(), clip - 1);
    EXPECT_LT(tourist.Health(), tourist.MaxHealth());
}

TEST_F(GameFixture, ShootingTheTouristDownCountsAKill) {
    game::Character& tourist = *scene.targets[1];
    HoldKey(KeyCode::Tab, 1);
    TurnCamera(960.0f);
    Frames(90);
    for (int shot = 0; shot < 40 && tourist.IsAlive(); ++shot) {
        Click();
        Frames(20);
    }
    EXPECT_FALSE(tourist.IsAlive());
    EXPECT_EQ(scene.kills->Kills(), 1);
}

TEST_F(GameFixture, WeaponSwitchingWrapsRoundBothWays) {
    // Only fists and pistol owned: forward and back go round the two.
    HoldKey(KeyCode::Tab, 1);
    EXPECT_EQ(Equipped(), WeaponLoadout::kPistolIndex);
    HoldKey(KeyCode::Tab, 1);
    EXPECT_EQ(Equipped(), WeaponLoadout::kFistsIndex);
    HoldKey(KeyCode::Q, 1);
    EXPECT_EQ(Equipped(), WeaponLoadout::kPistolIndex);
    HoldKey(KeyCode::Q, 1);
    EXPECT_EQ(Equipped(), WeaponLoadout::kFistsIndex);

    // The debug key hands out the other guns; the last one handed out is the shotgun.
    for (int i = 0; i < 3; ++i) HoldKey(KeyCode::G, 1);
    ASSERT_EQ(Equipped(), WeaponLoadout::kShotgunIndex);
    HoldKey(KeyCode::Tab, 1);
    EXPECT_EQ(Equipped(), WeaponLoadout::kFistsIndex);
    // Back from the first weapon lands on the last, not on an error.
    HoldKey(KeyCode::Q, 1);
    EXPECT_EQ(Equipped(), WeaponLoadout::kShotgunIndex);
    HoldKey(KeyCode::Q, 1);
    EXPECT_EQ(Equipped(), WeaponLoadout::kMachineGunIndex);
}

// Each gun G hands out, the rocket launcher last, comes loaded: the first pull of the trigger fires,
// with no reload first.
TEST_F(GameFixture, EachGunHandedOutFiresAtOnce) {
    for (int kind = WeaponLoadout::kRifleIndex; kind <= WeaponLoadout::kRocketLauncherIndex; ++kind) {
        HoldKey(KeyCode::G, 1);
        ASSERT_EQ(Equipped(), kind);
        auto& gun = dynamic_cast<game::Gun&>(scene.arsenal->EquippedWeapon());
        const int total = gun.BulletsInClip() + gun.ProjectilesCount();
        ASSERT_GT(gun.ProjectilesCount(), 0) << gun.Config().Id();
        Frames(30);
        Click();
        EXPECT_EQ(gun.BulletsInClip(), std::min(gun.ClipSize(), total) - 1) << gun.Config().Id();
    }
}

TEST_F(GameFixture, ReloadRefillsTheClipFromTheReserve) {
    HoldKey(KeyCode::Tab, 1);
    auto& pistol = dynamic_cast<game::Gun&>(scene.arsenal->EquippedWeapon());
    Click();
    Frames(30);
    Click();
    const int clip = pistol.BulletsInClip();
    const int reserve = pistol.ProjectilesCount();
    ASSERT_LT(clip, pistol.ClipSize());
    HoldKey(KeyCode::R, 1);
    Frames(240);
    EXPECT_EQ(pistol.BulletsInClip(), pistol.ClipSize());
    EXPECT_EQ(pistol.ProjectilesCount(), reserve - (pistol.ClipSize() - clip));
}

}  // namespace
