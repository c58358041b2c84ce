/*
 * Builds cars out of a health component and a Target, hits them, and records what is published in
 * one shared journal. A hit first raises the target's own events, WasHit and, if it was fatal,
 * Destroyed, and then goes out on the danger bus, first with the target and then without it. Other
 * tests cover the parts a Target cannot do without, glue components that listen to a target above
 * them, and the limits of the health value.
 */
#include "CharacterFixture.h"

#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/HealthComponent.h"
#include "Plugins/App/Characters/Hittable_OnDestroyed_Base.h"
#include "Plugins/App/Characters/Target.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

#include <algorithm>

using characters_test::CharacterTest;
using game::DamageType;
using game::DangerArgs;
using game::HealthComponent;
using game::IHittable;
using game::Target;
using testing::ElementsAre;

namespace {

class TargetTest : public CharacterTest {
protected:
    Target& MakeCar(float maxHealth) {
        // Both components are added inside the factory, so the car is complete by the time
        // Instantiate hands it back.
        engine::GameObject& car = world.Instantiate([&](engine::World& w) -> engine::GameObject& {
            engine::GameObject& object = w.CreateGameObject("Car");
            object.AddComponent<HealthComponent>().SetDefaultMaxHealth(maxHealth);
            object.AddComponent<Target>(&bus).SetTeam(game::Team::Vehicle);
            return object;
        });
        Target& target = *car.GetComponent<Target>();
        target.WasHit().Subscribe([this](IHittable&, const DangerArgs& a) {
            journal.push_back(fmt::format("WasHit {}", a.Damage));
        });
        target.Destroyed().Subscribe([this](IHittable&, const DangerArgs& a) {
            journal.push_back(fmt::format("Destroyed {}", a.Damage));
        });
        // The bus belongs to the fixture, not to the car. Another call to MakeCar in the same test
        // would subscribe again, and each bus event would then appear twice in the journal.
        bus.TargetedDanger().Subscribe([this](game::ITarget& t, const DangerArgs& a) {
            journal.push_back(fmt::format("TargetedDanger {} {}", t.GetTransform().Name(), a.Damage));
        });
        bus.Danger().Subscribe(
            [this](const DangerArgs& a) { journal.push_back(fmt::format("Danger {}", a.Damage)); });
        return target;
    }
};

TEST_F(TargetTest, EveryHitIsBroadcastAfterItsOwnEvents) {
    Target& car = MakeCar(100.0f);
    car.Hit(DangerArgs(40.0f, DamageType::Car, {0, 0, 1}));
    // 40 + 80 exceeds the 100 health. The events still report the full 80 of the hit, not the 60
    // that were left to lose.
    car.Hit(DangerArgs(80.0f, DamageType::Car, {0, 0, 1}));
    EXPECT_THAT(journal, ElementsAre("WasHit 40", "TargetedDanger Car 40", "Danger 40",  //
                                     "WasHit 80", "Destroyed 80", "TargetedDanger Car 80", "Danger 80"));
    EXPECT_FALSE(car.IsActive());

    journal.clear();
    car.Hit(DangerArgs(10.0f, DamageType::Gun, {0, 0, 1}));  // a wreck is ignored and publishes nothing
    EXPECT_TRUE(journal.empty());
}

TEST_F(TargetTest, ActiveWhileTheHolderLivesAndTheObjectIsActive) {
    Target& car = MakeCar(100.0f);
    EXPECT_TRUE(car.IsActive());
    // Health is untouched here: an inactive object alone is enough to make the target inactive.
    car.GetGameObject().SetActive(false);
    EXPECT_FALSE(car.IsActive());
    car.GetGameObject().SetActive(true);
    EXPECT_EQ(car.WorldPosition(), car.GetTransform().Position());
    EXPECT_EQ(car.Weight(), 1.0f);
}

// A wreck's glue (particles, passenger damage) hears the destruction of the target above it.
class RecordDestruction final : public game::Hittable_OnDestroyed_Base {
public:
    explicit RecordDestruction(std::vector<std::string>& journal) : _journal(journal) {}

protected:
    void OnDestroyed(const DangerArgs& args) override {
        // The name comes from the hittable that was found, so glue sitting on the part called
        // Engine writes Car.
        _journal.push_back(fmt::format("glue {} {}", GetHittable().GetTransform().Name(), args.Damage));
    }

private:
    std::vector<std::string>& _journal;
};

TEST_F(TargetTest, DestructionGlueOnAPartHearsTheTargetAbove) {
    Target& car = MakeCar(50.0f);
    world.CreateGameObject("Engine", &car.GetTransform()).AddComponent<RecordDestruction>(journal);
    car.Hit(DangerArgs(20.0f, DamageType::Explosion, {0, 0, 1}));
    // The first hit leaves 50 - 20 = 30, and this one takes exactly that. Reaching zero already
    // counts as destroyed.
    car.Hit(DangerArgs(30.0f, DamageType::Explosion, {0, 0, 1}));
    EXPECT_THAT(journal, testing::Contains("glue Car 30"));
    // Contains would also accept duplicates, so the count makes sure that the glue ran once, and
    // the next line that a hit the car survived did not trigger it.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "glue Car 30"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "glue Car 20"), 0);
}

TEST_F(TargetTest, TargetWithoutABusIsRejectedWhenAssembled) {
    try {
        world.Instantiate([](engine::World& w) -> engine::GameObject& {
            engine::GameObject& object = w.CreateGameObject("Car");
            object.AddComponent<HealthComponent>();
            // Health is present, so the missing bus is the one thing left to complain about.
            object.AddComponent<Target>(nullptr);
            return object;
        });
        FAIL() << "a target without a bus was accepted";
    } catch (const engine::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "eventBus");
        EXPECT_EQ(error.Message(), "A Target needs the scene's DangerEventBus.");
    }
}

TEST_F(TargetTest, TargetWithoutHealthFailsWithTheValidationMessage) {
    EXPECT_THAT(
        [&] {
            // The expected message names the interface IHasHealth: the target looks for something
            // that has health, not for HealthComponent in particular.
            world.Instantiate([this](engine::World& w) -> engine::GameObject& {
                engine::GameObject& object = w.CreateGameObject("Car");
                object.AddComponent<Target>(&bus);
                return object;
            });
        },
        testing::ThrowsMessage<std::exception>(
            testing::StrEq("Component of type IHasHealth was not found in Car.")));
}

TEST_F(CharacterTest, HealthComponentClampsAndDiesAtZeroOrBelow) {
    engine::GameObject& object = world.CreateGameObject("Car");
    HealthComponent& health = object.AddComponent<HealthComponent>();
    EXPECT_EQ(health.Health(), 100.0f);
    health.SetHealth(300.0f);
    // Values are clamped to the range from zero to the maximum: 300 becomes 100, and -5 further
    // down becomes 0.
    EXPECT_EQ(health.Health(), 100.0f);
    EXPECT_TRUE(health.IsAlive());
    health.SetHealth(-5.0f);
    EXPECT_EQ(health.Health(), 0.0f);
    EXPECT_FALSE(health.IsAlive());
    // Health given to a dead holder is ignored, so healing cannot revive it. Initialize brings it
    // back with full health.
    health.SetHealth(50.0f);
    EXPECT_EQ(health.Health(), 0.0f);
    health.Initialize();
    EXPECT_TRUE(health.IsAlive());
    EXPECT_EQ(health.Health(), 100.0f);
}

}  // namespace
