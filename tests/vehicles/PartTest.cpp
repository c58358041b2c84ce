/*
 * Checks how damage travels between a car, its parts and the people in its seats, and when doors
 * and crashes report. A hit on a part lowers its durability and passes on to the car's health; a
 * part destroyed by an explosion, or a car at zero health, hurts the seated passengers. The tests
 * subscribe counters or logs to the events and compare them after hits or simulated runs. Seats
 * are filled with recorders, so that the hits can be counted and read back one by one.
 */
#include "CarFixture.h"

#include "Plugins/App/Characters/IHasHealth.h"
#include "Plugins/App/Characters/ITarget.h"
#include "Plugins/App/Characters/Target.h"
#include "Plugins/App/Vehicles/CarExt.h"
#include "Plugins/App/Vehicles/CarHit.h"
#include "Plugins/App/Vehicles/CarPart.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/Door.h"
#include "Plugins/App/Vehicles/IPassenger.h"

#include "Engine/Core/Errors.h"
#include "Engine/Physics/Rigidbody.h"

#include <string>
#include <vector>

namespace vehicles_test {

using game::CarPart;
using game::DamageType;
using game::DangerArgs;

namespace {

// A seated someone that only records the hits it takes.
class RecordingPassenger : public game::IPassenger, public game::ITarget {
public:
    game::PassengerState State() const override { return game::PassengerState::Inside; }
    // Target() is const but hands out a mutable reference. The recorder is its own target, so hits
    // aimed at the passenger end up in its list.
    game::ITarget& Target() const override { return const_cast<RecordingPassenger&>(*this); }
    void OnEjectedBy(game::ITarget*) override {}
    void Exit(bool, bool) override {}
    bool IsActive() const override { return true; }
    void Hit(const DangerArgs& args) override { hits.push_back(args); }
    game::Team GetTeam() const override { return game::Team::Ally; }
    // Nothing in these tests may ask for a transform; if something does, the exception makes the
    // test fail.
    engine::Transform& GetTransform() const override { throw std::logic_error("unused"); }
    game::HitEvent& Destroyed() override { return destroyed; }
    game::HitEvent& WasHit() override { return wasHit; }
    glm::vec3 WorldPosition() const override { return {}; }
    float Weight() const override { return 1; }

    std::vector<DangerArgs> hits;
    game::HitEvent destroyed, wasHit;
};

// Looks the part up by name from the car's transform and dereferences each result unchecked, so
// the name must exist and its object must carry a CarPart.
CarPart& PartNamed(engine::GameObject& car, const std::string& name) {
    return *car.GetTransform().Find(name)->GetGameObject().GetComponent<CarPart>();
}

}  // namespace

TEST_F(CarTest, APartForwardsEveryHitToTheCarAndIsDestroyedOncePerLife) {
    auto settings = Settings("sedan.json");
    settings.parts[0].maxDurability = 10.0f;
    engine::GameObject& car = Spawn(settings);
    Steps(1);
    CarPart& part = PartNamed(car, settings.parts[0].name);
    game::IHasHealth& health = *car.GetComponent<game::IHasHealth>();
    std::vector<std::string> log;
    part.DurabilityChanged().Subscribe([&] { log.push_back("DurabilityChanged"); });
    part.WasHit().Subscribe([&](game::IHittable&, const DangerArgs&) { log.push_back("WasHit"); });
    part.Destroyed().Subscribe([&](game::IHittable&, const DangerArgs&) { log.push_back("Destroyed"); });

    // Durability stops at 0 instead of going to 10 - 25 = -15, yet the car loses the full 25, not
    // just the 10 the part had left. Destroyed comes last, after listeners have heard of the new
    // durability and the hit.
    part.Hit(DangerArgs(25, DamageType::Explosion, {0, 0, 1}));
    EXPECT_EQ(log, (std::vector<std::string>{"DurabilityChanged", "WasHit", "Destroyed"}));
    EXPECT_FLOAT_EQ(part.Durability(), 0.0f);
    EXPECT_FLOAT_EQ(health.Health(), settings.maxHealth - 25);

    log.clear();
    // Durability stays at 0, so neither DurabilityChanged nor Destroyed fires again. The car still
    // pays: 25 + 5 = 30.
    part.Hit(DangerArgs(5, DamageType::Explosion, {0, 0, 1}));
    EXPECT_EQ(log, (std::vector<std::string>{"WasHit"}));
    EXPECT_FLOAT_EQ(health.Health(), settings.maxHealth - 30);

    // The battered look shows from the threshold on; a new life restores the part.
    EXPECT_FALSE(car.GetTransform().Find("CarBody")->Find("Hood")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(car.GetTransform().Find("CarBody")->Find("Hood damaged")->GetGameObject().ActiveSelf());
    part.Initialize();
    EXPECT_FLOAT_EQ(part.Durability(), 10.0f);
    EXPECT_TRUE(car.GetTransform().Find("CarBody")->Find("Hood")->GetGameObject().ActiveSelf());
    EXPECT_EQ(part.GetTeam(), game::Team::Vehicle);
}

TEST_F(CarTest, DoorsReportOpenedAndClosedOnlyOnCrossingTheThreshold) {
    engine::GameObject& car = Spawn(Settings("sedan.json"));
    Steps(1);
    game::Door& door = CarOf(car).DriverSit().GetDoor();
    int opened = 0, closed = 0;
    door.Opened().Subscribe([&] { ++opened; });
    door.Closed().Subscribe([&] { ++closed; });
    // The counts are running totals after the value is set, so a pair equal to the one before
    // means no event.
    struct Step {
        float value;
        int opened, closed;
    };
    // 0.01 itself still counts as closed and 0.02 as open. Moves within one side, such as 0.5 to
    // 0.8 or 0.005 to 0.008, report nothing.
    for (const Step& s : {Step{0.5f, 1, 0}, Step{0.8f, 1, 0}, Step{0.005f, 1, 1}, Step{0.008f, 1, 1},
                          Step{0.01f, 1, 1}, Step{0.02f, 2, 1}, Step{0.0f, 2, 2}}) {
        door.SetOpen(s.value);
        EXPECT_EQ(opened, s.opened) << s.value;
        EXPECT_EQ(closed, s.closed) << s.value;
    }
    EXPECT_FLOAT_EQ(door.GetOpen(), 0.0f);
}

TEST_F(CarTest, ACrashDamagesThePartsItTouchesAndOnlyAFastOneIsReported) {
    auto settings = Settings("sedan.json");
    engine::GameObject& object = SpawnSettled(settings);
    engine::GameObject& wall = world.CreateGameObject("Wall");
    wall.SetLayer(game::LayerIndex(game::GameLayer::Building));
    // With a depth of 1 the wall's near face is at z 11.5, within reach of a car that starts at 10
    // units a second and runs for 1.5 s.
    wall.GetTransform().SetPosition({0, 1, 12});
    wall.AddComponent<engine::BoxCollider>().SetSize({10, 2, 1});
    game::Car& car = CarOf(object);
    int collided = 0;
    object.GetComponent<game::CarHit>()->Collided().Subscribe([&](const engine::Collision&) { ++collided; });
    CarPart& front = PartNamed(object, "Front");
    CarPart& rear = PartNamed(object, "Rear");

    object.GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 10});
    car.Brake = false;
    Run(1.5f);
    EXPECT_EQ(collided, 1);
    const float frontLoss = front.MaxDurability() - front.Durability();
    EXPECT_GT(frontLoss, 0.0f);
    EXPECT_FLOAT_EQ(rear.Durability(), rear.MaxDurability());
    // The car lost what its parts took.
    EXPECT_NEAR(car.MaxHealth() - car.Health(), frontLoss, 1e-2f);

    // Backed off and rolled in at 0.5: no report, but still some damage.
    object.GetTransform().SetPosition({0, 0, 8.5f});
    // Stops the body and lets it settle before the durability is read, so the loss measured next
    // comes from the slow roll alone.
    object.GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 0});
    Run(0.5f);
    const float before = front.Durability();
    object.GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 0.5f});
    Run(2.0f);
    EXPECT_EQ(collided, 1);
    EXPECT_LT(front.Durability(), before);
}

TEST_F(CarTest, PassengersAreHurtInAWreckAndWhenAPartIsBlownUp) {
    engine::GameObject& object = SpawnSettled(Settings("sedan.json"));
    game::Car& car = CarOf(object);
    RecordingPassenger driver, passenger;
    // Placed in the seats directly, without the entering sequence, since the hits depend on who
    // occupies a seat and not on how they got in.
    car.Sits()[0]->SetPassenger(&driver);
    car.Sits()[1]->SetPassenger(&passenger);
    EXPECT_TRUE(game::CarExt::CharacterInside(&car, &driver));
    RecordingPassenger outsider;
    EXPECT_FALSE(game::CarExt::CharacterInside(&car, &outsider));
    EXPECT_THROW(game::CarExt::CharacterInside(nullptr, &driver), engine::ArgumentNullException);
    EXPECT_THROW(game::CarExt::CharacterInside(&car, nullptr), engine::ArgumentNullException);

    // Destroyed by a bullet-like kind: the filter (explosions) lets nothing through.
    CarPart& cabin = PartNamed(object, "Cabin");
    cabin.Hit(DangerArgs(cabin.MaxDurability(), DamageType::Gun, {1, 0, 0}));
    EXPECT_TRUE(driver.hits.empty());
    // A part is destroyed once per life, so it needs a new life before the explosion can destroy
    // it again.
    cabin.Initialize();
    cabin.Hit(DangerArgs(cabin.MaxDurability(), DamageType::Explosion, {1, 0, 0}));
    ASSERT_EQ(driver.hits.size(), 1u);
    EXPECT_FLOAT_EQ(driver.hits[0].Damage, 100.0f);
    EXPECT_EQ(driver.hits[0].DamageType, DamageType::Explosion);
    EXPECT_EQ(passenger.hits.size(), 1u);
    // Emptied so that the counts below hold the wreck's hits only.
    driver.hits.clear();
    passenger.hits.clear();

    object.GetComponent<game::IHasHealth>()->SetHealth(0.0f);
    Run(1.0f);
    float total = 0.0f;
    for (const DangerArgs& hit : driver.hits) {
        EXPECT_EQ(hit.DamageType, DamageType::Car);
        total += hit.Damage;
    }
    // One hit per 0.02 s step makes 50 in a second, and 50 * 0.2 = 10 damage in all.
    EXPECT_EQ(driver.hits.size(), 50u);
    EXPECT_NEAR(total, 10.0f, 1e-3f);
    EXPECT_EQ(passenger.hits.size(), 50u);
}

}  // namespace vehicles_test
