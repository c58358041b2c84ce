/*
 * Checks what a driver's sensors report, how often they are asked, and the overrides that replace
 * his route or speed. The aggregate and caching tests use FixedSensor, which returns a set answer
 * and counts its calls, so they need no physics. SensorTest parks a second car with its own driver
 * close ahead and places box and ray sensors on the driver's sensor object to see which cars count
 * as obstacles. The override tests run on a bare object and switch it off and on, which stands for
 * a character being reused.
 */
#include "DriverFixture.h"

#include "Plugins/App/AI/Vehicles/AggregateSensor.h"
#include "Plugins/App/AI/Vehicles/BoxSensor.h"
#include "Plugins/App/AI/Vehicles/CarSensors.h"
#include "Plugins/App/AI/Vehicles/DirectionalSensor.h"
#include "Plugins/App/AI/Vehicles/Overrides/ManualEndpointTargetOverride.h"
#include "Plugins/App/AI/Vehicles/Overrides/ToggledCarStatsOverride.h"
#include "Plugins/App/Shared/Updates/Updater.h"

#include "Engine/Core/Errors.h"

#include <vector>

namespace {

using ai_test::DriverTest;

// Answers what it is told and counts the asks.
class FixedSensor final : public game::Sensor {
public:
    // Answer and Asked are public so that a test can read the count directly.
    explicit FixedSensor(bool hit) : Answer(hit) {}
    bool Hit() override {
        ++Asked;
        return Answer;
    }
    bool Answer;
    int Asked = 0;
};

// The two empty rows matter most: with no members Or finds no hit, while And is true because no
// member disagrees.
TEST(AggregateSensorTest, OrHitsWithAnyMemberAndAndOnlyWithAll) {
    engine::World world;
    engine::GameObject& object = world.CreateGameObject("Sensors");
    auto& yes = object.AddComponent<FixedSensor>(true);
    auto& no = object.AddComponent<FixedSensor>(false);
    using Type = game::AggregateSensor::Type;
    struct Case {
        std::vector<game::Sensor*> members;
        Type type;
        bool hit;
    };
    const Case cases[] = {
        {{}, Type::Or, false},         {{}, Type::And, true},           {{&no, &yes}, Type::Or, true},
        {{&no, &no}, Type::Or, false}, {{&yes, &no}, Type::And, false}, {{&yes, &yes}, Type::And, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(object.AddComponent<game::AggregateSensor>(c.members, c.type).Hit(), c.hit)
            << c.members.size() << " members, type " << static_cast<int>(c.type);
    }
    // Casts a number outside the enum. The member list is empty, so the exception must come from
    // the type and not from a member.
    EXPECT_THROW(
        object.AddComponent<game::AggregateSensor>(std::vector<game::Sensor*>{}, static_cast<Type>(7)).Hit(),
        engine::ArgumentOutOfRangeException);
}

// Reading the front in each of 100 frames over 2 s with a time to live of 0.1 s gives about 2 /
// 0.1 = 20 asks, with one either way for rounding of the frame times.
TEST(CarSensorsTest, EachSensorIsAskedAtMostOncePerTimeToLiveAndOnlyWhenRead) {
    engine::World world;
    FixedSensor* front = nullptr;
    FixedSensor* rear = nullptr;
    game::CarSensors* sensors = nullptr;
    world.Instantiate([&](engine::World& w) -> engine::GameObject& {
        engine::GameObject& object = w.CreateGameObject("Driver");
        front = &object.AddComponent<FixedSensor>(true);
        rear = &object.AddComponent<FixedSensor>(false);
        sensors = &object.AddComponent<game::CarSensors>(front, rear, 0.1f);
        object.AddComponent<game::Updater>(&object.GetTransform());
        return object;
    });
    for (int step = 0; step < 100; ++step) {  // 2 s
        world.RunFrame(0.02f);
        EXPECT_FALSE(sensors->ForwardIsFree());
    }
    EXPECT_GE(front->Asked, 19);
    EXPECT_LE(front->Asked, 21);
    EXPECT_EQ(rear->Asked, 0) << "never read";
    // Read after the count is checked, because this call is what makes the rear sensor answer for
    // the first time.
    EXPECT_TRUE(sensors->BackIsFree());
}

// A sedan ahead of the driven one, its bumper inside the driver's sensors, with a driver of its own.
class SensorTest : public DriverTest {
protected:
    // The other car's centre is 5 m ahead, so with 2.2 m to each bumper about 0.6 m lies between
    // them. Steps are run between adding the car, adding its driver and seating him, and half a
    // second at the end lets both cars settle.
    SensorTest() {
        BakeRoad(false);
        AddLane({60, 90});
        driverOf = &DriveFrom(0.0f);
        ahead = &AddCar({kLaneX, 0.1f, 5.0f});
        Steps(1);
        aheadDriver = &AddDriver(*ahead);
        Steps(1);
        Seat(*aheadDriver, *ahead);
        Run(0.5f);
    }

    // Adds a new sensor on each call and asks it once, so no answer is carried over from an
    // earlier one.
    bool BoxHits(game::BoxSensor::Settings settings) {
        return Holder().AddComponent<game::BoxSensor>(settings).Hit();
    }
    bool RayHits(game::DirectionalSensor::Settings settings) {
        return Holder().AddComponent<game::DirectionalSensor>(settings).Hit();
    }
    // The test's sensors go on the child that carries the driver's own, so they belong to the same
    // driver and car. DriveFrom must have run, or there is no such child to find.
    engine::GameObject& Holder() const {
        return driverOf->GetTransform().Find("Car Sensors")->GetGameObject();
    }
    void RememberAheadDriver() { driverOf->GetComponent<game::DangerMemory>()->TrySetSource(aheadDriver); }

    game::Character* driverOf = nullptr;
    game::Car* ahead = nullptr;
    game::Character* aheadDriver = nullptr;
};

TEST_F(SensorTest, TheOwnCarIsNoObstacleAndAnotherCarIs) {
    // Reaches 2 m forward and back from the centre, which stays within the car's own bumpers at
    // 2.2 m.
    EXPECT_FALSE(BoxHits({.originOffset = {0, 0.8f, 0}, .size = {2, 1, 4}, .ignoreDanger = true}));
    // Spans z from 4 - 1.6 = 2.4 to 5.6: it starts beyond the own bumper and takes in the next car
    // from about 2.8.
    EXPECT_TRUE(BoxHits({.originOffset = {0, 0.8f, 4.0f}, .size = {1.6f, 0.8f, 3.2f}, .ignoreDanger = true}));
    // Starts at the car's centre and ends 3 m ahead, just past the next bumper at about 2.8, so it
    // has to pass through its own car first.
    EXPECT_TRUE(RayHits(
        {.maxDistance = 3, .originOffset = {0, 0.7f, 0}, .localDirection = {0, 0, 1}, .ignoreDanger = true}))
        << "from inside the own car out into the next";
    EXPECT_FALSE(RayHits({.maxDistance = 3,
                          .originOffset = {0, 0.7f, 0},
                          .localDirection = {0, 0, -1},
                          .ignoreDanger = true}));
}

// With ignoreDanger set, the car driven by the remembered aggressor is no obstacle, so the driver
// won't brake for it.
TEST_F(SensorTest, TheAggressorsCarIsRammedUnlessDangerCounts) {
    RememberAheadDriver();
    const game::BoxSensor::Settings box{
        .originOffset = {0, 0.8f, 4.0f}, .size = {1.6f, 0.8f, 3.2f}, .ignoreDanger = true};
    EXPECT_FALSE(BoxHits(box));
    EXPECT_FALSE(RayHits({.maxDistance = 4,
                          .originOffset = {0, 0.7f, 2.3f},
                          .localDirection = {0, 0, 1},
                          .ignoreDanger = true}));
    // Copies the box and changes this one flag, so the different answer can come from nothing
    // else.
    game::BoxSensor::Settings careful = box;
    careful.ignoreDanger = false;
    EXPECT_TRUE(BoxHits(careful));
}

TEST_F(SensorTest, SensorsSeeNothingWithoutADriverSeat) {
    PassengerOf(*driverOf).Exit(true, true);
    Steps(2);
    // The same box that hit the car ahead while he was driving now reports nothing.
    EXPECT_FALSE(
        BoxHits({.originOffset = {0, 0.8f, 4.0f}, .size = {1.6f, 0.8f, 3.2f}, .ignoreDanger = true}));
}

TEST(CarOverridesTest, AManualRouteCyclesItsPointsAndAnEmptyOneDoesNothing) {
    engine::World world;
    engine::GameObject& object = world.CreateGameObject("Overrides");
    auto& route = object.AddComponent<game::ManualEndpointTargetOverride>(5.0f);
    glm::vec3 target{1.0f};
    EXPECT_FALSE(route.TryGetTarget(target)) << "off until a mission sets a route";
    const std::vector<glm::vec3> empty;
    // An empty route counts as no route, so TryGetTarget still refuses after a frame has run.
    route.SetEndpoints(empty);
    world.RunFrame(0.02f);
    EXPECT_FALSE(route.TryGetTarget(target));

    const std::vector<glm::vec3> points{{0, 0, 0}, {0, 0, 20}, {0, 0, 40}};
    route.SetEndpoints(points);
    std::vector<int> visited;
    // The index is read before each frame, and the frame then moves on because the object stands
    // on its target, well within the 5 given above. Standing at 0, 20 and 40 gives 0, 1 and 2, and
    // the frame at 40 wraps round to 0.
    for (float z : {0.0f, 20.0f, 40.0f, 0.0f}) {
        object.GetTransform().SetPosition({0, 0, z});
        ASSERT_TRUE(route.TryGetTarget(target));
        visited.push_back(route.NextEndpointIndex());
        world.RunFrame(0.02f);
    }
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 0}));
    // Switching the object off drops the route, and switching it on does not bring it back.
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FALSE(route.TryGetTarget(target)) << "dropped with its object";
}

TEST(CarOverridesTest, AToggledSpeedHoldsUntilItsObjectIsSwitchedOff) {
    engine::World world;
    engine::GameObject& object = world.CreateGameObject("Overrides");
    auto& toggled = object.AddComponent<game::ToggledCarStatsOverride>();
    float throttle = 0.0f, maxSpeed = 0.0f;
    EXPECT_FALSE(toggled.TryGetThrottle(throttle));
    toggled.Activate(0.8f, 14.0f);
    EXPECT_TRUE(toggled.TryGetThrottle(throttle));
    EXPECT_TRUE(toggled.TryGetMaxSpeed(maxSpeed));
    EXPECT_FLOAT_EQ(throttle, 0.8f);
    EXPECT_FLOAT_EQ(maxSpeed, 14.0f);
    object.SetActive(false);
    object.SetActive(true);
    EXPECT_FALSE(toggled.TryGetThrottle(throttle)) << "a reused character starts without it";
    // Activates while the object is off. The call is ignored, not saved up, so nothing applies
    // once the object is on again.
    object.SetActive(false);
    toggled.Activate(1.0f, 20.0f);
    object.SetActive(true);
    EXPECT_FALSE(toggled.TryGetMaxSpeed(maxSpeed)) << "refused while switched off";
}

}  // namespace
