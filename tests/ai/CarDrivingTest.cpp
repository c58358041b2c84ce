/*
 * Checks how an AI driver works the pedals, first as bare rules and then with a car on a baked
 * road. The CarPedalRules tests feed numbers straight to static functions and need no world. The
 * DriverTest cases bake the road, add a lane of endpoints, seat a driver with DriveFrom and step
 * the physics, 0.02 s a step, while reading the car's position and pedals. They cover stopping for
 * obstacles, backing up, giving up, reuse of a driver, and a state that takes the pedals over from
 * the driving.
 */
#include "DriverFixture.h"

#include "Plugins/App/AI/Vehicles/CarPedals.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/FSA/Components/Easy/EasyFsa.h"
#include "Plugins/FSA/Components/Easy/EasyFsaBehaviourUpdater.h"
#include "Plugins/FSA/Components/Easy/EasyState.h"
#include "Plugins/FSA/Components/Easy/EasyStateBehaviour.h"

#include "Engine/Physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include <limits>

namespace {

using ai_test::DriverTest;
using game::CarPedalInputs;
using game::CarPedalRules;

// The rows fix the order of the rules as well as their results. Backing up comes before the speed
// limit, as the row at speed 20 with limit 10 still reverses. Giving up needs the way blocked on
// both sides, the long wait and no detour together; with one of these missing the car backs up or
// just brakes.
TEST(CarPedalRulesTest, FirstMatchingRowDecidesThePedals) {
    struct Case {
        const char* name;
        CarPedalInputs in;
        float throttle;
        bool brake;
        bool cantReverse;
    };
    // Inputs a row leaves out keep the defaults of CarPedalInputs. The last row to back up gives
    // no throttle and still expects -0.25, so it leans on a default of 0.25. Speed 10 with limit
    // 10 brakes, so reaching the limit is enough.
    const Case cases[] = {
        {"free road under the limit drives",
         {.speed = 3, .speedLimit = 10, .throttle = 0.25f},
         0.25f,
         false,
         false},
        {"at the limit brakes", {.speed = 10, .speedLimit = 10}, 0.0f, true, false},
        {"blocked, not long enough: brakes", {.forwardFree = false, .throttle = 0.25f}, 0.0f, true, false},
        {"blocked long enough, rear free: backs up",
         {.waitedEnough = true, .forwardFree = false, .speed = 0, .throttle = 0.25f},
         -0.25f,
         false,
         false},
        {"backs up even above the limit",
         {.waitedEnough = true, .forwardFree = false, .speed = 20, .speedLimit = 10, .throttle = 0.4f},
         -0.4f,
         false,
         false},
        {"blocked both ways: brakes",
         {.waitedEnough = true, .forwardFree = false, .backFree = false, .throttle = 0.25f},
         0.0f,
         true,
         false},
        {"blocked both ways too long with no detour: gives up",
         {.waitedEnough = true,
          .waitedTooMuch = true,
          .forwardFree = false,
          .backFree = false,
          .noDetour = true},
         0.0f,
         true,
         true},
        {"too long, but a detour exists: keeps trying",
         {.waitedEnough = true,
          .waitedTooMuch = true,
          .forwardFree = false,
          .backFree = false,
          .noDetour = false},
         0.0f,
         true,
         false},
        {"too long with the rear free backs up instead of giving up",
         {.waitedEnough = true,
          .waitedTooMuch = true,
          .forwardFree = false,
          .backFree = true,
          .noDetour = true},
         -0.25f,
         false,
         false},
        {"free ahead at the limit with the timer high does not give up",
         {.waitedEnough = true,
          .waitedTooMuch = true,
          .forwardFree = true,
          .noDetour = true,
          .speed = 10,
          .speedLimit = 10},
         0.0f,
         true,
         false},
    };
    for (const Case& c : cases) {
        const game::CarPedals pedals = CarPedalRules::Choose(c.in);
        EXPECT_FLOAT_EQ(pedals.throttle, c.throttle) << c.name;
        EXPECT_EQ(pedals.brake, c.brake) << c.name;
        EXPECT_EQ(pedals.cantReverse, c.cantReverse) << c.name;
    }
}

TEST(CarPedalRulesTest, TheBlockedTimeRisesWithTimeAndFallsThreeTimesSlowerToZero) {
    EXPECT_FLOAT_EQ(CarPedalRules::NextBlockedTime(0.5f, false, 0.1f, 3.0f), 0.6f);
    EXPECT_FLOAT_EQ(CarPedalRules::NextBlockedTime(0.6f, true, 0.3f, 3.0f), 0.5f);
    EXPECT_FLOAT_EQ(CarPedalRules::NextBlockedTime(0.05f, true, 0.3f, 3.0f), 0.0f);
}

TEST(CarPedalRulesTest, OnlyAFastCarBrakesForASharpTurn) {
    const glm::vec3 forward{0, 0, 1};
    struct Case {
        glm::vec3 steering;
        float speed;
        bool brakes;
    };
    // With the steering normalised, its forward part is 0 and 0.342 in the first and fourth rows,
    // which brake at 6 m/s, and 1.8 / 2.06 = 0.87 in the third, which does not. The last row
    // stands exactly at the turn speed of 5, which does not count as fast.
    const Case cases[] = {
        {{1, 0, 0}, 6.0f, true},           // 90 degrees aside at 6 m/s
        {{1, 0, 0}, 4.0f, false},          // at 4 m/s it takes the turn
        {{1, 0, 1.8f}, 6.0f, false},       // about 30 degrees: no turn
        {{0.94f, 0, 0.342f}, 6.0f, true},  // 70 degrees
        {{0, 5, 0}, 6.0f, true},           // nothing left once flattened: a turn
        {{0, 0, -1}, 5.0f, false},         // behind, but not above the turn speed
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CarPedalRules::BrakesForTurn(c.steering, forward, c.speed, 5.0f, 0.5f), c.brakes)
            << c.steering.x << "," << c.steering.y << "," << c.steering.z << " at " << c.speed;
    }
}

TEST_F(DriverTest, ACarStopsForAPersonInItsLaneAndDrivesOnWhenHeLeaves) {
    BakeRoad(false);
    AddLane({30, 60, 90, 120});
    game::Character& driverOf = DriveFrom(0.0f);
    engine::GameObject& pedestrian = world.Instantiate(game::PersonTemplate::kName);
    pedestrian.GetTransform().SetPosition({kLaneX, 0, 25});
    float closest = std::numeric_limits<float>::infinity();
    // 12 s of driving. The smallest distance is kept over every step, because the end position
    // alone would hide a car that touched him and rolled back.
    for (int step = 0; step < 600; ++step) {
        Steps(1);
        closest = std::min(
            closest, glm::distance(car->GetTransform().Position(), pedestrian.GetTransform().Position()));
    }
    EXPECT_TRUE(PassengerOf(driverOf).State() == game::PassengerState::Inside);
    EXPECT_GT(closest, 3.0f) << "the car never reached him (bumper 2.2 m from its centre)";
    EXPECT_LT(car->GetTransform().Position().z, 22.0f);
    // Takes him out of the lane without moving him, so nothing but his absence lets the car go on.
    pedestrian.SetActive(false);
    Run(8.0f);
    EXPECT_GT(car->GetTransform().Position().z, 35.0f) << "drove on once the lane was clear";
}

TEST_F(DriverTest, ABlockedCarBacksUpAndGoesRoundTheBlock) {
    BakeRoad(true);
    AddBlock({-3, 1, 41.5f}, {4, 2, 3});
    AddLane({60, 90, 120});
    DriveFrom(20.0f);
    bool reversed = false;
    // Ends as soon as the car is past z = 50, or after 1500 steps, which is 30 s.
    for (int step = 0; step < 1500 && car->GetTransform().Position().z < 50.0f; ++step) {
        Steps(1);
        // Remembers any step in reverse, since the throttle is positive again by the time the car
        // gets past.
        reversed |= car->Throttle < 0.0f;
    }
    EXPECT_TRUE(reversed);
    EXPECT_GT(car->GetTransform().Position().z, 50.0f) << "past the block within 30 s";
    // The car must still be on its wheels: its up axis leans by less than about 26 degrees.
    EXPECT_GT(car->GetTransform().Up().y, 0.9f);
}

TEST_F(DriverTest, ACarBoxedInWithNoWayRoundGivesUpAfterThreeSecondsAndItsDriverGetsOut) {
    BakeRoad(false);
    AddLane({60, 90, 120});
    game::Character& person = DriveFrom(20.0f);
    // The blocks are centred 4.6 m ahead of and behind the car at z = 20, so it can neither drive
    // on nor back out.
    AddBlock({kLaneX, 1, 24.6f}, {3, 2, 1});
    AddBlock({kLaneX, 1, 15.4f}, {3, 2, 1});
    // Negative means not yet given up. The handler keeps the first time alone, so later events
    // can't move it.
    double firstGiveUp = -1.0;
    const double start = world.GetTime().TimeSinceStart();
    AiOf(person).OnCantReverse().Subscribe([&](game::CarControlAI&) {
        if (firstGiveUp < 0.0) firstGiveUp = world.GetTime().TimeSinceStart() - start;
    });
    // One second more than the expected three, so a late give-up is caught by the time check below
    // and not missed.
    Run(4.0f);
    ASSERT_GE(firstGiveUp, 0.0) << "gave up";
    EXPECT_NEAR(firstGiveUp, 3.0, 0.2);
    EXPECT_NE(PassengerOf(person).State(), game::PassengerState::Inside) << "on his way out";
}

TEST_F(DriverTest, AReusedDriverStartsWithNoBlockedTimeAndNoDetour) {
    BakeRoad(false);
    AddLane({60, 90, 120});
    game::Character& person = DriveFrom(20.0f);
    AddBlock({kLaneX, 1, 24.6f}, {3, 2, 1});
    AddBlock({kLaneX, 1, 15.4f}, {3, 2, 1});
    // Long enough to count as waiting, but short of the three seconds after which the driver would
    // give up and leave the car.
    Run(2.0f);
    game::CarControlAI& ai = AiOf(person);
    // Makes sure there is something to reset; otherwise the checks after Initialize would pass
    // without it doing anything.
    ASSERT_TRUE(ai.HasBeenWaitingEnough());
    ai.Initialize();
    EXPECT_EQ(ai.BlockedTime(), 0.0f);
    EXPECT_FALSE(ai.HasBeenWaitingEnough());
    EXPECT_TRUE(ai.Path().Corners.empty());
}

// Holds the car's brake while its state is current, as a police state does before getting out.
class HoldBrakeState final : public game::EasyStateBehaviour {
public:
    bool UpdateEnabled() const override { return true; }

protected:
    void OnUpdate(float, game::IFsa<game::EasyTriggerRef>&) override {
        game::Car* held = nullptr;
        // Looked up on the first update and kept, as the component sits on a child of the
        // character and finds him further up.
        if (_passenger == nullptr) _passenger = &game::CharacterInVehicle::OfCharacterAbove(*this);
        // Touches no pedals unless he sits in the driver's seat.
        if (!_passenger->TryGetCar(held, game::CarSitType::Driver)) return;
        held->Brake = true;
        held->Throttle = 0.0f;
    }

private:
    game::CharacterInVehicle* _passenger = nullptr;
};

// State and driving both write the same car in a frame, so the result depends on who writes last.
// If the driving did, the brake would be released and the car would leave z = 0 within the three
// seconds.
TEST_F(DriverTest, AStateThatBrakesIsNotOverwrittenByTheDrivingInTheSameFrame) {
    BakeRoad(false);
    AddLane({60, 90, 120});
    DriveFrom(0.0f, [&](engine::GameObject& person) {
        // The machine is made a child of the person so that HoldBrakeState can find his
        // CharacterInVehicle above it.
        engine::GameObject& machine = world.CreateGameObject("Brain", &person.GetTransform());
        auto& fsa = machine.AddComponent<game::EasyFsa>();
        machine.AddComponent<game::EasyFsaBehaviourUpdater>();
        auto& hold = world.CreateGameObject("Hold", &machine.GetTransform()).AddComponent<game::EasyState>();
        fsa.SetSerializedInitialState(&hold);
        machine.AddComponent<HoldBrakeState>().AddAcceptedState(&hold);
    });
    Run(3.0f);
    EXPECT_TRUE(car->Brake);
    EXPECT_LT(car->GetTransform().Position().z, 0.5f) << "held still";
}

TEST_F(DriverTest, ANewDrivingSpellStartsFromTheEndpointNearestTheDriver) {
    BakeRoad(false);
    AddLane({30, 60, 90, 120});
    game::Character& person = DriveFrom(0.0f);
    Steps(2);
    EXPECT_EQ(AiOf(person).NextEndpointIndex(), 0);
    PassengerOf(person).Exit(true, true);
    Steps(5);
    // At z = 85 the nearest endpoint is 90, 5 m off, with index 2; 60 is 25 m away. Carrying on
    // from the earlier spell would give index 0 instead. Car and driver are both moved, so he is
    // beside it when seated again.
    car->GetTransform().SetPosition({kLaneX, 0.1f, 85.0f});
    person.GetTransform().SetPosition({kLaneX - 1.6f, 0.0f, 85.0f});
    Steps(5);
    Seat(person, *car);
    Steps(2);
    EXPECT_EQ(AiOf(person).NextEndpointIndex(), 2);
}

}  // namespace

namespace {

using ai_test::DriverTest;

TEST_F(DriverTest, ACarQueuingBehindAnotherLeavesItsDriverUnhurt) {
    BakeRoad(false);
    AddLane({60, 90, 120});
    game::Car& ahead = AddCar({kLaneX, 0.1f, 18.0f});
    Steps(1);
    game::Character& waiting = AddDriver(ahead);
    Steps(1);
    Seat(waiting, ahead);
    // Keeps the car in front from being pushed along, so a collision could not pass for a short
    // stop.
    ahead.GetComponent<engine::Rigidbody>()->SetIsKinematic(true);  // parked for good
    // Set before DriveFrom, so the new driver starts with the stronger throttle.
    driver.driving.throttle = 0.6f;
    DriveFrom(0.0f);
    float fastest = 0.0f;
    for (int step = 0; step < 500; ++step) {
        Steps(1);
        fastest = std::max(fastest, car->Speed());
    }
    // Without real speed the health check at the end would prove nothing.
    ASSERT_GT(fastest, 3.0f) << "came up at speed";
    // With 2.2 m from centre to bumper on both cars, they touch when this one is at 18 - 2.2 - 2.2
    // = 13.6.
    EXPECT_LT(car->GetTransform().Position().z, 13.6f) << "stopped short";
    EXPECT_FLOAT_EQ(waiting.Health(), waiting.MaxHealth()) << "nobody in a seat is knocked down";
}

}  // namespace
