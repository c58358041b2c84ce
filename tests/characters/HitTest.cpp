/*
 * Pins down how a character takes damage, dies and tells others about it. Most tests assemble a
 * character through the fixture, subscribe to its events or attach small listener components, then
 * hit it or write its health and compare a journal of strings with the expected sequence. The
 * journal records state at the moment of each event, so it shows the order of the events and also
 * when the character stops counting as alive. Other tests cover maximum health, team, activity,
 * the aim point and the errors raised for badly assembled objects.
 */
#include "CharacterFixture.h"

#include "Plugins/App/Characters/Broadcast/Character_OnWasHit_BroadcastDanger.h"
#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/Character_OnDied_Base.h"
#include "Plugins/App/Characters/IMaxHealthOverride.h"

#include "Engine/Core/Transform.h"
#include "Engine/Math/Rotation.h"

#include <gmock/gmock.h>

#include <fmt/format.h>
#include <limits>

#if defined(__SSE__) || defined(__x86_64__)
#include <xmmintrin.h>
#define CHARACTERS_TEST_HAS_MXCSR 1
#endif

using characters_test::CharacterTest;
using game::Character;
using game::DamageType;
using game::DangerArgs;
using game::IHittable;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

// Writes down each event of a character with its health and whether it is still alive.
void Listen(Character& character, std::vector<std::string>& journal) {
    // Evaluated inside each handler, so an entry shows the state during that event. It holds the
    // character by reference and the handlers hold the journal the same way, so both must outlive
    // any event still to come.
    auto state = [&character] {
        return fmt::format("{} {}", character.Health(), character.IsAlive() ? "alive" : "dead");
    };
    character.HealthChanged().Subscribe(
        [&journal, state](Character&) { journal.push_back("HealthChanged " + state()); });
    character.WasHit().Subscribe([&journal, state](IHittable&, const DangerArgs& args) {
        journal.push_back(fmt::format("WasHit {} damage {}", state(), args.Damage));
    });
    character.Destroyed().Subscribe([&journal, state](IHittable&, const DangerArgs& args) {
        journal.push_back(fmt::format("Destroyed {} damage {}", state(), args.Damage));
    });
}

// One hit and its expected trace, for a character with 100 health. In the killing cases
// HealthChanged still reads "alive" while WasHit reads "dead": death is settled between the two.
// The damage reported is the full amount, 150 even when just 100 health was there to lose.
struct HitCase {
    const char* name;
    float damage;
    bool invincible;
    bool deadBefore;
    std::vector<std::string> events;
    float healthAfter;
};
// Found by GoogleTest through argument-dependent lookup, so a failing case is shown by its name
// instead of its raw bytes.
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

class HitOrder : public CharacterTest, public testing::WithParamInterface<HitCase> {};

TEST_P(HitOrder, EventsComeInTheirFixedOrder) {
    const HitCase& c = GetParam();
    Character& character = MakeCharacter("Pedestrian");
    character.SetInvincible(c.invincible);
    // Done before Listen, because this write raises HealthChanged itself and would otherwise land
    // in a journal that must stay empty.
    if (c.deadBefore) character.SetHealth(0.0f);
    Listen(character, journal);

    character.Hit(DangerArgs(c.damage, DamageType::Gun, {0, 0, 1}));

    EXPECT_THAT(journal, ElementsAreArray(c.events));
    EXPECT_FLOAT_EQ(character.Health(), c.healthAfter);
}

// A hit for zero damage still raises HealthChanged and WasHit, whereas an invincible or dead
// character raises nothing. The case names become part of the test names, so they must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Character, HitOrder,
    testing::Values(
        HitCase{"Wounding", 30, false, false, {"HealthChanged 70 alive", "WasHit 70 alive damage 30"}, 70},
        HitCase{"Killing",
                150,
                false,
                false,
                {"HealthChanged 0 alive", "WasHit 0 dead damage 150", "Destroyed 0 dead damage 150"},
                0},
        HitCase{"ExactlyAllHealth",
                100,
                false,
                false,
                {"HealthChanged 0 alive", "WasHit 0 dead damage 100", "Destroyed 0 dead damage 100"},
                0},
        HitCase{"ZeroDamage", 0, false, false, {"HealthChanged 100 alive", "WasHit 100 alive damage 0"}, 100},
        HitCase{"Invincible", 150, true, false, {}, 100}, HitCase{"AlreadyDead", 30, false, true, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CharacterTest, HealthWritesClampAndAZeroWriteKillsSilently) {
    Character& character = MakeCharacter("Pedestrian");
    Listen(character, journal);

    // Clamped to the maximum of 100, which leaves the value as it was, yet HealthChanged is still
    // raised.
    character.SetHealth(250.0f);
    EXPECT_EQ(character.Health(), 100.0f);
    character.SetHealth(-5.0f);
    EXPECT_EQ(character.Health(), 0.0f);
    EXPECT_FALSE(character.IsAlive());
    character.SetHealth(50.0f);  // the dead ignore writes
    EXPECT_EQ(character.Health(), 0.0f);
    // The two entries come from the writes of 250 and -5. There is no WasHit or Destroyed, and the
    // write of 50 to the dead character left no trace.
    EXPECT_THAT(journal, ElementsAre("HealthChanged 100 alive", "HealthChanged 0 alive"));

    character.Initialize();  // back to life, quietly
    EXPECT_TRUE(character.IsAlive());
    EXPECT_EQ(character.Health(), 100.0f);
    EXPECT_EQ(journal.size(), 2u);
}

#ifdef CHARACTERS_TEST_HAS_MXCSR
// Where denormals read as zero (fast-math builds, some drivers set it), the tolerance of the
// approximate comparison is 0 and a strict "below it" test never sees exactly 0 health.
TEST_F(CharacterTest, ExactlyZeroHealthKillsEvenWhenDenormalsReadAsZero) {
    Character& character = MakeCharacter("Pedestrian");
    const unsigned saved = _mm_getcsr();
    _mm_setcsr(saved | 0x8040u);  // flush to zero, denormals are zero
    character.Hit(DangerArgs(100.0f, DamageType::Gun, {0, 0, 1}));
    // Read while the mode is still on, then checked after the register is restored, so the
    // assertion and later tests on this thread run with normal float handling.
    const bool alive = character.IsAlive();
    _mm_setcsr(saved);
    EXPECT_FALSE(alive);
}
#endif

class FixedMaxHealth final : public engine::Behaviour, public game::IMaxHealthOverride {
public:
    float MaxHealth() const override { return 150.0f; }
};

TEST_F(CharacterTest, MaxHealthFollowsAnOverrideBelowTheCharacter) {
    // The override sits on a child object, and it wins over the default of 80 set on the character
    // itself. Starting health is expected to be filled to the overridden 150, not to 80.
    Character& character = MakeCharacter("Player", [](engine::GameObject& object, Character& c) {
        c.SetDefaultMaxHealth(80.0f);
        object.GetWorld().CreateGameObject("Upgrades", &object.GetTransform()).AddComponent<FixedMaxHealth>();
    });
    EXPECT_EQ(character.MaxHealth(), 150.0f);
    EXPECT_EQ(character.Health(), 150.0f);
    character.SetHealth(1000.0f);
    EXPECT_EQ(character.Health(), 150.0f);

    // Without an override below it, a character falls back on its own default.
    Character& plain =
        MakeCharacter("Pedestrian", [](engine::GameObject&, Character& c) { c.SetDefaultMaxHealth(80.0f); });
    EXPECT_EQ(plain.MaxHealth(), 80.0f);
    EXPECT_EQ(plain.Health(), 80.0f);
}

TEST_F(CharacterTest, TeamOverrideLastsUntilTheCharacterIsDisabled) {
    Character& character = MakeCharacter(
        "Pedestrian", [](engine::GameObject&, Character& c) { c.SetInitialTeam(game::Team::Enemy); });
    character.OverrideTeam(game::Team::Police);
    EXPECT_EQ(character.GetTeam(), game::Team::Police);
    // Switching the object off drops the override; switching it on again must bring back the
    // initial team, not the police one.
    character.GetGameObject().SetActive(false);
    character.GetGameObject().SetActive(true);
    EXPECT_EQ(character.GetTeam(), game::Team::Enemy);
}

TEST_F(CharacterTest, ActiveWhileEnabledAndAliveAndStunnedOnceDead) {
    Character& character = MakeCharacter("Pedestrian");
    // Character has two different IsActive answers. Called through this interface it tells whether
    // the character is stunned; called on the character it tells whether it is enabled and alive.
    const game::IStunProvider& stun = character;
    EXPECT_TRUE(character.IsActive());
    EXPECT_FALSE(stun.IsActive());
    character.SetEnabled(false);
    EXPECT_FALSE(character.IsActive());
    // Enabled again before the kill, so the next "not active" can be due to death alone.
    character.SetEnabled(true);
    character.SetHealth(0.0f);
    EXPECT_FALSE(character.IsActive());
    EXPECT_TRUE(stun.IsActive());
}

TEST_F(CharacterTest, AimPointFollowsTheBodyWithItsOffsetAfterEachFrame) {
    Character& character = MakeCharacter("Pedestrian", [](engine::GameObject& object, Character& c) {
        c.SetPositionOffset({0, 1.5f, 0.25f});
        object.GetTransform().SetPosition({1, 0, 2});
    });
    EXPECT_NEAR(character.WorldPosition().y, 1.5f, 1e-5f);
    character.GetTransform().SetPositionAndRotation({10, 0, 0}, engine::Euler(0, 90, 0));
    // The aim point is read after a whole frame, since it is expected to catch up with the moved
    // body by then.
    world.RunFrame(1.0f / 60.0f);
    // The yaw of 90 degrees turns the offset's 0.25 along local Z into world X: 10 + 0.25 = 10.25.
    EXPECT_NEAR(character.WorldPosition().x, 10.25f, 1e-5f);  // local forward is world +X now
    EXPECT_NEAR(character.WorldPosition().y, 1.5f, 1e-5f);
    EXPECT_NEAR(character.WorldPosition().z, 0.0f, 1e-5f);
}

// A death listener that takes its own character off the scene (despawn in a car) must not cost
// later listeners their notice.
class DeactivateOnDeath final : public game::Character_OnDied_Base {
protected:
    // Also deactivates the child objects, and does so while the death is still being announced.
    void OnDied(const DangerArgs&) override { GetCharacter().GetGameObject().SetActive(false); }
};

class CountDeaths final : public game::Character_OnDied_Base {
public:
    int deaths = 0;

protected:
    void OnDied(const DangerArgs&) override { ++deaths; }
};

TEST_F(CharacterTest, DeathGlueListensWhileEnabledAndEveryListenerHearsTheDeath) {
    CountDeaths* counter = nullptr;
    // The counter sits on a child, so it is switched off by the other listener during the very
    // event it must still receive.
    Character& character = MakeCharacter("Pedestrian", [&](engine::GameObject& object, Character&) {
        object.AddComponent<DeactivateOnDeath>();
        counter =
            &object.GetWorld().CreateGameObject("Body", &object.GetTransform()).AddComponent<CountDeaths>();
    });
    character.Hit(DangerArgs(500.0f, DamageType::Explosion, {0, 0, 1}));
    EXPECT_EQ(counter->deaths, 1);
    EXPECT_FALSE(character.GetGameObject().ActiveSelf());

    // Inactive glue no longer listens: a death now goes unheard.
    character.Initialize();
    // The character can be killed again although its object is inactive, but the counter stays at
    // 1.
    character.Hit(DangerArgs(500.0f, DamageType::Explosion, {0, 0, 1}));
    EXPECT_EQ(counter->deaths, 1);
}

TEST_F(CharacterTest, GlueWithoutACharacterAboveFailsWithTheValidationMessage) {
    EXPECT_THAT(
        [&] {
            // The lambda wraps the call because ThrowsMessage runs it itself and inspects what it
            // throws.
            world.Instantiate([](engine::World& w) -> engine::GameObject& {
                engine::GameObject& object = w.CreateGameObject("Lamp");
                object.AddComponent<CountDeaths>();
                return object;
            });
        },
        testing::ThrowsMessage<std::exception>(
            testing::HasSubstr("Component of type Character was not found in Lamp nor in its parent.")));
}

// Hits reach the bus through the broadcasting glue between WasHit and Destroyed.
TEST_F(CharacterTest, KillingHitIsBroadcastAsTargetedDangerBeforeTheDeath) {
    // The glue is part of the assembled character and so is in place before Listen subscribes; the
    // expected journal has both bus entries ahead of its own WasHit.
    Character& character = MakeCharacter("Pedestrian", [&](engine::GameObject& object, Character&) {
        object.AddComponent<game::Character_OnWasHit_BroadcastDanger>(&bus);
    });
    Listen(character, journal);
    bus.TargetedDanger().Subscribe([&](game::ITarget& target, const DangerArgs& args) {
        journal.push_back(fmt::format("TargetedDanger {} {}", target.GetTransform().Name(), args.Damage));
        // The cast picks the character's ITarget base, so both sides are pointers of the same type
        // to the same subobject.
        EXPECT_EQ(&target, static_cast<game::ITarget*>(&character));
    });
    bus.Danger().Subscribe(
        [&](const DangerArgs& args) { journal.push_back(fmt::format("Danger {}", args.Damage)); });

    character.Hit(DangerArgs(120.0f, DamageType::Melee, {1, 0, 0}));

    EXPECT_THAT(journal, ElementsAre("HealthChanged 0 alive", "TargetedDanger Pedestrian 120", "Danger 120",
                                     "WasHit 0 dead damage 120", "Destroyed 0 dead damage 120"));

    // Cleared so that the check below sees just what the second hit causes.
    journal.clear();
    character.Hit(DangerArgs(10.0f, DamageType::Melee, {1, 0, 0}));  // the dead publish nothing
    EXPECT_TRUE(journal.empty());
}

TEST_F(CharacterTest, BroadcasterWithoutABusIsRejectedWhenAssembled) {
    EXPECT_THROW(MakeCharacter("Pedestrian",
                               [](engine::GameObject& object, Character&) {
                                   // The missing bus must be reported while the character is being
                                   // built, not at its first hit.
                                   object.AddComponent<game::Character_OnWasHit_BroadcastDanger>(nullptr);
                               }),
                 engine::ArgumentNullException);
}

}  // namespace
