/*
 * Runs an armed walker through its calm and danger states, checking when it draws, fires, halts
 * and tells the bus of danger. ArmedWalker builds the character: the weapon components hang under
 * the flee state, the arsenal and any broadcaster sit on the person. The tests then fire
 * dangerTrigger or calmTrigger to enter or leave flee and step 0.02 s frames, since the state
 * switch is immediate while most weapon work waits for the next frame. Tests that need a target
 * make one of Team::Ally and store it in the danger memory before the trigger. BroadcastsTest adds
 * a recorder for what reaches the bus.
 */
#include "WalkerFixture.h"
#include "weapons/WeaponsFixture.h"

#include "Plugins/App/AI/Weapons/ArmWeaponState.h"
#include "Plugins/App/AI/Weapons/WeaponStoppingDistance.h"
#include "Plugins/App/AI/Weapons/WeaponUseState.h"
#include "Plugins/App/Weapons/Broadcast/CharacterArsenal_OnMiss_BroadcastDanger.h"
#include "Plugins/App/Weapons/Broadcast/CharacterArsenal_WhenHoldingGun_BroadcastDanger.h"

#include <gmock/gmock.h>

namespace ai_test {
namespace {

using game::Team;

// A walker armed with fists and a pistol (range 30, one round a half second, clip 5), whose Flee
// is its armed state.
struct ArmedStatesTest : WalkerTest {
    // Gives Team::Ally a danger priority, so the Ally players made in these tests can be stored as
    // the walker's danger source.
    game::DangerMemory::Settings AllyIsAnAggressor() {
        game::DangerMemory::Settings settings;
        settings.priorities = {{Team::Ally, 1}};
        return settings;
    }

    // The armedState hook runs on the child of flee after the pistol's ArmWeaponState is added,
    // the person hook after the arsenal exists, so a hook may rely on those. Both may be left
    // empty. The members arsenal and arm are filled in here, so a test has to call this before it
    // uses either or calls Pistol().
    game::CharacterArsenal& ArmedWalker(const Hook& armedState = {}, const Hook& person = {}) {
        MakeWalker(
            {30, 0, 5}, {},
            [&](engine::GameObject&) {
                engine::GameObject& armed = world.CreateGameObject("Armed", &flee->GetTransform());
                arm = &armed.AddComponent<game::ArmWeaponState>(&pistol);
                if (armedState) armedState(armed);
            },
            AllyIsAnAggressor(),
            [&](engine::GameObject& npcObject) {
                npcObject.AddComponent<game::Stun>();
                game::WeaponLoadoutSettings settings{.kinds = kinds,
                                                     .defaultProjectiles = {{&fists, 0}, {&pistol, 20}}};
                arsenal = &game::WeaponLoadout::Arm(npcObject, settings);
                if (person) person(npcObject);
            });
        return *arsenal;
    }

    // Slot 0 holds the fists and slot 1 the pistol. A missing slot or a weapon that is no gun
    // throws here instead of giving a bad reference.
    game::Gun& Pistol() const { return dynamic_cast<game::Gun&>(*arsenal->Weapons().at(1)); }

    game::WeaponConfig fists = [] {
        game::WeaponConfig config;
        config.SetId("fists");
        config.SetDamage({15.0f});
        config.SetCooldown({1.0f});
        config.SetMaxDistance({1.5f});
        return config;
    }();
    game::GunConfig pistol = weapons_test::MakeGun("pistol", 10.0f, 0.5f, 30.0f, 5, 20, 1.0f);
    // Points at the fixture's own configs, so the pistol in the loadout and the one ArmWeaponState
    // asks for are the same object.
    game::WeaponKinds kinds{.fists = &fists, .pistol = &pistol};
    game::CharacterArsenal* arsenal = nullptr;
    game::ArmWeaponState* arm = nullptr;
};

// The trigger enables the component at once, but the weapon changes in the next frame, which is
// why Enabled is checked before Frames(1) and the index after it.
TEST_F(ArmedStatesTest, ArmedStateDrawsItsGunAndTakesItBackWhenSwitchedAway) {
    ArmedWalker();
    EXPECT_FALSE(arm->Enabled()) << "off outside its state";
    Frames(2);
    EXPECT_EQ(arsenal->EquippedWeaponIndex(), 0);

    fsa->Trigger(&dangerTrigger);
    EXPECT_TRUE(arm->Enabled());
    Frames(1);
    EXPECT_EQ(arsenal->EquippedWeaponIndex(), 1);
    arsenal->SetEquippedWeaponIndex(0);  // something else switched
    Frames(1);
    EXPECT_EQ(arsenal->EquippedWeaponIndex(), 1);

    fsa->Trigger(&calmTrigger);
    EXPECT_FALSE(arm->Enabled());
    // The same switch that was undone inside the state has to stay once the state is left.
    arsenal->SetEquippedWeaponIndex(0);
    Frames(1);
    EXPECT_EQ(arsenal->EquippedWeaponIndex(), 0);
}

TEST_F(ArmedStatesTest, WithoutTheKindTheCharacterKeepsWhatItHolds) {
    game::GunConfig rifle = weapons_test::MakeGun("rifle", 40.0f, 1.0f, 60.0f, 4, 20, 2.0f);
    // Adds a second ArmWeaponState beside the pistol's. The loadout holds fists and a pistol, so
    // this one has nothing to draw.
    ArmedWalker([&](engine::GameObject& armed) { armed.AddComponent<game::ArmWeaponState>(&rifle); });
    fsa->Trigger(&dangerTrigger);
    arsenal->SetEquippedWeaponIndex(0);
    Frames(1);
    // The pistol's component puts it back; the rifle's finds no rifle and leaves it there.
    EXPECT_EQ(arsenal->EquippedWeaponIndex(), 1);
}

TEST_F(ArmedStatesTest, FiresOnlyAtALiveAggressorWithinReach) {
    ArmedWalker([](engine::GameObject& armed) { armed.AddComponent<game::WeaponUseState>(1.0f); });
    game::Character& player = MakePerson("Player", Team::Ally, {30, 0, 40});  // 35 m: past the pistol's 30
    memoryOf->TrySetSource(&player);
    fsa->Trigger(&dangerTrigger);
    // Keeps the walker at z = 5, so the distances below are just the player's z less 5.
    agent->SetSpeed(0.0f);
    Frames(10);
    EXPECT_EQ(Pistol().BulletsInClip(), 5);

    // 20 m away, inside the range of 30. Rounds go at about 0 s and 0.5 s and the third would be
    // due at 1 s, so the clip falls from 5 to 3.
    player.GetTransform().SetPosition({30, 0, 25});
    Frames(30);  // 0.6 s: the first round at once, the second after the cool-down
    EXPECT_EQ(Pistol().BulletsInClip(), 3);

    // The player is still in reach and the next cool-down ends within these 0.6 s, so an unchanged
    // clip can be put down to his death.
    player.SetHealth(0.0f);
    Frames(30);
    EXPECT_EQ(Pistol().BulletsInClip(), 3);
}

// Two components share the work: one sets half the range, 0.5 * 30 = 15, on entering the state,
// the other chooses each frame between that and the walker's own 0.5 by comparing the aggressor's
// distance with 20 m.
TEST_F(ArmedStatesTest, StopsAtHalfTheWeaponRangeOnceTheAggressorIsNear) {
    game::AgentStateWeaponStoppingDistance* stopping = nullptr;
    ArmedWalker([&](engine::GameObject& armed) {
        // This 0.5 is a share of the weapon's range; the 0.5 set on the agent below is a distance
        // in metres.
        stopping = &armed.AddComponent<game::AgentStateWeaponStoppingDistance>(0.5f);
        armed.AddComponent<game::WeaponStoppingDistanceBasedOnAggressorDistance>(20.0f).AddAcceptedState(
            flee);
    });
    agent->SetStoppingDistance(0.5f);
    stopping->SetDefaultStoppingDistance(0.5f);
    // Already the pistol's 30 before the armed state is entered, not the fists' 1.5.
    EXPECT_EQ(stopping->MaxDistance(), 30.0f);
    game::Character& player = MakePerson("Player", Team::Ally, {30, 0, 30});  // 25 m
    memoryOf->TrySetSource(&player);

    fsa->Trigger(&dangerTrigger);
    EXPECT_EQ(agent->StoppingDistance(), 15.0f) << "on entering the state";
    Frames(1);
    EXPECT_EQ(agent->StoppingDistance(), 0.5f) << "25 m away: approached in full";
    // About 15 m away now, under the limit of 20, so the weapon's distance applies again.
    player.GetTransform().SetPosition({30, 0, 20});
    world.RunFrame(0.0f);
    Frames(1);
    EXPECT_EQ(agent->StoppingDistance(), 15.0f);
    fsa->Trigger(&calmTrigger);
    EXPECT_EQ(agent->StoppingDistance(), 0.5f) << "left: back to its own";
}

struct BroadcastsTest : ArmedStatesTest {
    // Called by the test when it wants to start counting, so danger published earlier stays out of
    // heard.
    void Listen() {
        bus.Danger().Subscribe([this](const game::DangerArgs& args) { heard.push_back(args); });
    }
    std::vector<game::DangerArgs> heard;
};

TEST_F(BroadcastsTest, AHeldGunIsPublishedOnceASecondAndFistsNever) {
    ArmedWalker({}, [&](engine::GameObject& npcObject) {
        npcObject.AddComponent<game::CharacterArsenal_WhenHoldingGun_BroadcastDanger>(&bus, 1.0f);
    });
    Listen();
    Frames(100);  // two seconds with fists
    EXPECT_TRUE(heard.empty());
    arsenal->SetEquippedWeaponIndex(1);
    // Two seconds at one message a second give the two expected below.
    Frames(100);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].DamageType, game::DamageType::GunPotential);
    EXPECT_EQ(heard[0].Damage, 0.0f);
    EXPECT_EQ(heard[0].Direction, glm::vec3(0.0f));
    EXPECT_EQ(heard[0].Weapon, static_cast<const void*>(&Pistol()));
    game::ITarget* source = nullptr;
    ASSERT_TRUE(heard[0].TryGetDangerSource(source));
    EXPECT_EQ(source, npc);
    // Switches back before clearing, so anything published up to the switch is dropped and the
    // next two seconds count for the fists alone.
    arsenal->SetEquippedWeaponIndex(0);
    heard.clear();
    Frames(100);
    EXPECT_TRUE(heard.empty());
}

TEST_F(BroadcastsTest, EachMissIsPublishedOnceAsGunDanger) {
    ArmedWalker({}, [&](engine::GameObject& npcObject) {
        npcObject.AddComponent<game::CharacterArsenal_OnMiss_BroadcastDanger>(&bus);
    });
    arsenal->SetEquippedWeaponIndex(1);
    Frames(2);
    Listen();
    // Fires by a direct call with no frame after it, so the message must be published before Use
    // returns.
    Pistol().Use();  // nothing in front of it
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].DamageType, game::DamageType::Gun);
    EXPECT_EQ(heard[0].Damage, 0.0f);
    // For unit vectors a dot product above 0.9 allows about 25 degrees of spread.
    EXPECT_GT(glm::dot(heard[0].Direction, npc->GetTransform().Forward()), 0.9f);
    EXPECT_EQ(heard[0].Weapon, static_cast<const void*>(&Pistol()));

    // A hit is published by the one hit, not by the shooter.
    heard.clear();
    engine::GameObject& victim = world.Instantiate([&](engine::World& w) -> engine::GameObject& {
        engine::GameObject& v = w.CreateGameObject("Victim");
        // Placed 3 m along the world's z axis, not along the walker's Forward, so the shot hits
        // while he still faces that way. The capsule is centred at 1 with height 2 and so stands
        // on the victim's origin.
        v.GetTransform().SetPosition(npc->GetTransform().Position() + glm::vec3(0, 0, 3));
        v.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
        auto& capsule = v.AddComponent<engine::CapsuleCollider>();
        capsule.SetRadius(0.5f);
        capsule.SetHeight(2.0f);
        capsule.SetCenter({0.0f, 1.0f, 0.0f});
        v.AddComponent<game::Character>().SetInitialTeam(Team::Ally);
        return v;
    });
    // 0.6 s, longer than the pistol's cool-down of 0.5 s, so the second shot can be fired.
    Frames(30);
    int hits = 0;
    Pistol().Hit().Subscribe([&](game::Gun&, const engine::RaycastHit&) { ++hits; });
    const int before = Pistol().BulletsInClip();
    Pistol().Use();
    // Proves that a round left the gun; without it an empty heard would also fit a shot that never
    // happened.
    ASSERT_EQ(Pistol().BulletsInClip(), before - 1);
    EXPECT_EQ(hits, 1);
    EXPECT_LT(victim.GetComponent<game::Character>()->Health(), 100.0f);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace ai_test
