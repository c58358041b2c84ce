/*
 * Checks which parts of a person's inverse kinematics (look-at, left hand, right hand) are locked
 * in a given situation, and how the hand weights fade as a result. A test arms a person with the
 * rifle, lets the weights rise to 1, then starts a reload, a state change, a punch, a knockdown, a
 * death or the protective pose. Locks can often be read straight after the call that causes them,
 * while weights and animator states need frames to follow. The expected weights come to a change
 * of 0.125 per frame.
 */
#include "AnimatedPersonFixture.h"

#include "Plugins/App/AI/Protection.h"
#include "Plugins/App/Animations/Conditions/LookAtConditions.h"
#include "Plugins/App/Animations/Locks/IkLocks.h"
#include "Plugins/App/Characters/DangerArgs.h"
#include "Plugins/App/Characters/Movement/Laying.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"
#include "Plugins/FSA/Components/Easy/EasyTrigger.h"

namespace animation_test {
namespace {

// An armed person with a small automaton under it ("Brain": Calm -busy-> Busy -done-> Calm) whose
// Busy state carries a state lock.
class IkLocks : public AnimatedPersonTest {
protected:
    // The automaton is built in the spawn callback, which also fills fsa and stateLock, so a test
    // can use those two only after calling this. The closing 1.5 seconds give both hands time to
    // reach full weight on the rifle's grips, the starting point the tests assume.
    engine::GameObject& ArmedPerson() {
        engine::GameObject& person = Spawn({0, 0, 0}, false, [&](engine::GameObject& built) {
            engine::World& w = built.GetWorld();
            engine::GameObject& brain = w.CreateGameObject("Brain", &built.GetTransform());
            fsa = &brain.AddComponent<game::EasyFsa>();
            auto& calm = w.CreateGameObject("Calm", &brain.GetTransform()).AddComponent<game::EasyState>();
            auto& busy = w.CreateGameObject("Busy", &brain.GetTransform()).AddComponent<game::EasyState>();
            calm.AddTransition(&busyTrigger, &busy);
            busy.AddTransition(&doneTrigger, &calm);
            fsa->SetSerializedInitialState(&calm);
            stateLock =
                &w.CreateGameObject("ArmsBusy", &busy.GetTransform()).AddComponent<game::StateIkLock>();
        });
        ArsenalOf(person).SetEquippedWeaponIndex(kRifle);
        Run(1.5f);
        return person;
    }

    // Defaulted equality lets one EXPECT_EQ check all three locks, in the order look-at, left,
    // right.
    struct Locked {
        bool lookAt, left, right;
        bool operator==(const Locked&) const = default;
    };
    static Locked LocksOf(const engine::GameObject& person) {
        const game::CharacterIK& ik = IKOf(person);
        return {ik.IsLookAtLocked(), ik.IsLeftHandLocked(), ik.IsRightHandLocked()};
    }

    // Transitions and Trigger calls refer to these by address, so both must use the same objects.
    game::EasyTrigger busyTrigger{"Busy"}, doneTrigger{"Done"};
    game::EasyFsa* fsa = nullptr;
    game::StateIkLock* stateLock = nullptr;
};

TEST_F(IkLocks, EachSituationLocksWhatItNeeds) {
    engine::GameObject& person = ArmedPerson();
    EXPECT_EQ(LocksOf(person), (Locked{false, false, false}));

    game::Gun& rifle = GunOf(person, kRifle);
    rifle.SetBulletsInClip(0);
    rifle.Reload();
    Frames(1);
    EXPECT_EQ(LocksOf(person), (Locked{true, true, false})) << "reloading";
    Run(2.5f);
    EXPECT_EQ(LocksOf(person), (Locked{false, false, false})) << "reloaded";

    fsa->Trigger(&busyTrigger);
    // No frame runs in between: the new state's locks show as soon as Trigger returns.
    EXPECT_EQ(LocksOf(person), (Locked{true, true, true})) << "in the locking state";
    stateLock->SetEnabled(false);
    EXPECT_EQ(LocksOf(person), (Locked{false, false, false})) << "lock switched off";
    // Switched back on before leaving Busy, so that the next check shows the state's exit
    // releasing the locks and not the disabled component.
    stateLock->SetEnabled(true);
    fsa->Trigger(&doneTrigger);
    EXPECT_EQ(LocksOf(person), (Locked{false, false, false})) << "left the state";

    ArsenalOf(person).SetEquippedWeaponIndex(game::WeaponLoadout::kFistsIndex);
    FistsOf(person).Use();
    EXPECT_EQ(LocksOf(person), (Locked{true, false, false})) << "punching";
    Run(2.0f);
    EXPECT_EQ(LocksOf(person), (Locked{false, false, false})) << "punch over";

    auto& notStunned = *person.GetComponent<game::LookAtCondition_NotStunned>();
    person.GetComponent<game::Laying>()->LayFor(1.0f);
    EXPECT_EQ(LocksOf(person), (Locked{true, false, false})) << "knocked down";
    EXPECT_FALSE(notStunned.IsMet());
    Run(1.5f);
    EXPECT_TRUE(notStunned.IsMet());

    CharacterOf(person).Hit(game::DangerArgs(500.0f, game::DamageType::Gun, {0, 0, 1}));
    EXPECT_EQ(LocksOf(person), (Locked{true, true, true})) << "dead";
}

// Reloading takes the left hand off the grip at the weight speed while the right keeps it; the
// dead let go with both.
TEST_F(IkLocks, HandWeightsFallWhereLocked) {
    engine::GameObject& person = ArmedPerson();
    game::CharacterIK& ik = IKOf(person);
    ASSERT_FLOAT_EQ(ik.LeftIkWeight(), 1.0f);
    ASSERT_FLOAT_EQ(ik.RightIkWeight(), 1.0f);
    game::Gun& rifle = GunOf(person, kRifle);
    rifle.SetBulletsInClip(0);
    rifle.Reload();
    Frames(4);
    // Four frames at 0.125 each: 1 - 0.5 = 0.5.
    EXPECT_NEAR(ik.LeftIkWeight(), 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(ik.RightIkWeight(), 1.0f);
    Run(3.0f);
    EXPECT_FLOAT_EQ(ik.LeftIkWeight(), 1.0f);

    CharacterOf(person).Hit(game::DangerArgs(500.0f, game::DamageType::Gun, {0, 0, 1}));
    Frames(4);
    EXPECT_NEAR(ik.LeftIkWeight(), 0.5f, 1e-5f);
    EXPECT_NEAR(ik.RightIkWeight(), 0.5f, 1e-5f);
    // Eight frames since the hit: 1 - 8 * 0.125 = 0.
    Frames(4);
    EXPECT_FLOAT_EQ(ik.LeftIkWeight(), 0.0f);
    EXPECT_FLOAT_EQ(ik.RightIkWeight(), 0.0f);
    EXPECT_FLOAT_EQ(AnimatorOf(person).GetIKPositionWeight(engine::AvatarIKGoal::LeftHand), 0.0f);
}

// The AI's protective pose: hands up in the animation, hands and chest off the weapon.
TEST_F(IkLocks, TheProtectivePoseShowsAndLocksEverything) {
    game::Protection* protection = nullptr;
    engine::GameObject& person = Spawn({0, 0, 0}, false, [&](engine::GameObject& built) {
        protection = &built.AddComponent<game::Protection>();
    });
    ArsenalOf(person).SetEquippedWeaponIndex(kRifle);
    Run(1.5f);
    protection->IsActive = true;
    // The locks follow the flag at once; the animator's bool is checked after one frame and the
    // HandsUp state after a second.
    EXPECT_EQ(LocksOf(person), (Locked{true, true, true}));
    Frames(1);
    EXPECT_TRUE(AnimatorOf(person).GetBool("Protection"));
    Frames(1);
    EXPECT_TRUE(InBaseState(person, "HandsUp"));
    Frames(4);
    // Six frames have run since the flag was set, 1 + 1 + 4, so the weight is 1 - 6 * 0.125 =
    // 0.25.
    EXPECT_NEAR(IKOf(person).RightIkWeight(), 0.25f, 1e-5f);

    protection->Initialize();
    Frames(1);
    EXPECT_FALSE(AnimatorOf(person).GetBool("Protection"));
    EXPECT_EQ(LocksOf(person), (Locked{false, false, false}));
}

}  // namespace
}  // namespace animation_test
