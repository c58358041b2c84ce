/*
 * Builds cars from their settings in a simulated physics world and checks seats, steering,
 * braking, wheel contact and breakdown. The tests write the inputs Throttle, Brake and Steer,
 * advance time with Steps or Run, and then read speed, transform or wheel colliders, since inputs
 * reach the wheels in a step. Initialize and SteerAlong are checked without a step, because their
 * results must be there on return. A fresh car points along +Z with +X to its right, so the signs
 * of positions and angles matter throughout.
 */
#include "CarFixture.h"

#include "Plugins/App/Characters/IHasHealth.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/Wheel.h"

#include "Engine/Content/ContentError.h"
#include "Engine/Core/Errors.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Physics/WheelCollider.h"

#include <glm/geometric.hpp>

namespace vehicles_test {

using game::Car;

TEST_F(CarTest, EveryCarBuildsWithOneDriverSeatAndRoomForAPassenger) {
    const auto cars = game::LoadAllCarSettings(engine::Paths::ContentDir() / "vehicles");
    ASSERT_GE(cars.size(), 3u);
    for (const auto& settings : cars) {
        engine::GameObject& car = Spawn(settings, {0, 0, 0});
        EXPECT_EQ(CarOf(car).DriverSit().Type(), game::CarSitType::Driver) << settings.name;
        EXPECT_GE(CarOf(car).Sits().size(), 2u) << settings.name;
        world.Destroy(car);
        // Runs a step after the destroy and before the next car is built at the same origin, so
        // that two cars do not meet there.
        Steps(1);
    }
}

TEST_F(CarTest, ASeatListWithoutExactlyOneDriverIsRefusedWhenLoadedAndWhenAssembled) {
    auto settings = Settings("sedan.json");
    // Seat 0 is the sedan's only driver, so this leaves none; the lines below then make two by
    // turning seat 1 into a driver as well. Both counts are refused.
    settings.seats[0].sit.type = game::CarSitType::Passenger;
    EXPECT_THROW(game::CarTemplate::Register(world, settings, bus, destroyedBus), engine::ArgumentException);
    settings.seats[0].sit.type = game::CarSitType::Driver;
    settings.seats[1].sit.type = game::CarSitType::Driver;
    EXPECT_THROW(game::CarTemplate::Register(world, settings, bus, destroyedBus), engine::ArgumentException);

    const char* json = R"({"Name": "Bad", "Seats": [{"Type": "Passenger", "Position": [0, 0, 0]}],
                           "Parts": [{"Name": "Body", "Center": [0, 1, 0], "Size": [1, 1, 1]}]})";
    try {
        game::ParseCarSettings(json, "bad.json");
        FAIL() << "no error";
    } catch (const engine::ContentError& error) {
        // Checks the reason as well as the type, so that an error about something else in the text
        // does not pass.
        EXPECT_NE(std::string(error.what()).find("exactly one Driver seat"), std::string::npos)
            << error.what();
    }
}

TEST_F(CarTest, ThrottleDrivesForwardBrakeStopsAndPositiveSteerTurnsRight) {
    engine::GameObject& object = SpawnSettled(Settings("sedan.json"));
    Car& car = CarOf(object);
    // Resting on its springs, level, at the height the template placed the mounts for.
    EXPECT_NEAR(object.GetTransform().Position().y, 0.0f, 0.05f);
    EXPECT_LT(car.Speed(), 0.05f);

    // A car can start with its brake set, as Initialize leaves it, so the driving tests release it
    // first.
    car.Brake = false;
    car.Throttle = 1.0f;
    Run(3.0f);
    const glm::vec3 afterDrive = object.GetTransform().Position();
    EXPECT_GT(afterDrive.z, 5.0f);
    EXPECT_NEAR(afterDrive.x, 0.0f, 0.3f);
    EXPECT_GT(car.Speed(), 4.0f);

    car.Throttle = 0.0f;
    car.Brake = true;
    Run(3.0f);
    EXPECT_LT(car.Speed(), 0.1f);

    car.Brake = false;
    car.Throttle = 0.6f;
    car.Steer = 1.0f;
    Run(2.0f);
    const glm::vec3 forward = object.GetTransform().Forward();
    EXPECT_GT(forward.x, 0.3f);                      // heading turned from +Z towards +X, the car's right
    EXPECT_GT(object.GetTransform().Up().y, 0.95f);  // still on its wheels
}

TEST_F(CarTest, WheelsTurnAtTheSteeringRateAndTheVisualsFollowTheColliders) {
    auto settings = Settings("sedan.json");
    // Round numbers for the sums below: at 90 degrees a second and 0.02 s a step, a wheel turns
    // 1.8 degrees each step.
    settings.drive.maxSteerAngle = 30.0f;
    settings.drive.steerAngularSpeed = 90.0f;
    engine::GameObject& object = SpawnSettled(settings);
    Car& car = CarOf(object);
    car.Steer = 1.0f;
    // 16 steps give 16 * 1.8 = 28.8, still short of the limit. The 17th would make 30.6 and is cut
    // to 30, so the angle stops at maxSteerAngle instead of overshooting.
    Steps(16);
    EXPECT_NEAR(car.GetWheel(0).Collider().SteerAngle(), 28.8f, 1e-3f);
    Steps(1);
    EXPECT_NEAR(car.GetWheel(0).Collider().SteerAngle(), 30.0f, 1e-4f);
    EXPECT_NEAR(car.GetWheel(1).Collider().SteerAngle(), 30.0f, 1e-4f);
    EXPECT_FLOAT_EQ(car.GetWheel(2).Collider().SteerAngle(), 0.0f);  // the rear axle does not steer

    glm::vec3 position;
    glm::quat rotation;
    car.GetWheel(0).Collider().GetWorldPose(position, rotation);
    const engine::Transform& visual = *car.GetWheel(0).RotatingVisuals();
    // Placed before this step's suspension update, so within the travel of one step.
    EXPECT_LT(glm::length(visual.Position() - position), 0.03f);
    // The axle (right axis) turns with the steering; the spin about it does not move it.
    EXPECT_NEAR(visual.Right().z, -std::sin(glm::radians(30.0f)), 0.01f);
    EXPECT_NEAR(position.y, settings.wheel.radius, 0.05f);  // the wheel stands on the ground

    // An index past the end or below zero throws, so loops over the wheels must stay within
    // WheelCount().
    EXPECT_THROW(car.GetWheel(4), engine::ArgumentOutOfRangeException);
    EXPECT_THROW(car.GetWheel(-1), engine::ArgumentOutOfRangeException);
}

TEST_F(CarTest, SteerAlongMapsTheAngleToTheRightAsPositiveAndFlipsWhileReversing) {
    engine::GameObject& object = SpawnSettled(Settings("sedan.json"));
    Car& car = CarOf(object);
    struct Case {
        float degreesRight;
        float throttle;
        float steer;
    };
    // With 15 degrees giving 0.5, full lock is reached at 30: -10 gives -1/3, and 45 would give
    // 1.5 but is held at 1. The second case has the same direction under throttle -0.5 and comes
    // out as -1. Zero throttle counts as forward.
    for (const Case& c : {Case{45, 0, 1}, Case{45, -0.5f, -1}, Case{-10, 1, -1.0f / 3.0f}, Case{15, 1, 0.5f},
                          Case{0, 1, 0}}) {
        // Has to be set before SteerAlong, which uses it to tell forward from reverse.
        car.Throttle = c.throttle;
        const glm::vec3 direction =
            engine::AngleAxis(c.degreesRight, engine::kUp) * object.GetTransform().Forward();
        car.SteerAlong(direction + glm::vec3(0, 3, 0));  // height does not matter
        EXPECT_NEAR(car.Steer, c.steer, 1e-3f) << c.degreesRight << " throttle " << c.throttle;
    }
}

TEST_F(CarTest, ABrokenCarCutsItsInputsFromTheNextStepAndRollsFreely) {
    engine::GameObject& object = SpawnSettled(Settings("sedan.json"));
    Car& car = CarOf(object);
    car.Brake = false;
    car.Throttle = 1.0f;
    Run(1.0f);
    // Health goes to zero first and the inputs are written afterwards, so it is the step that must
    // clear them, not the moment of breaking.
    object.GetComponent<game::IHasHealth>()->SetHealth(0.0f);
    car.Throttle = 1.0f;
    car.Steer = 0.5f;
    car.Brake = true;
    Steps(1);
    EXPECT_FALSE(car.IsWorking());
    EXPECT_FLOAT_EQ(car.Throttle, 0.0f);
    EXPECT_FLOAT_EQ(car.Steer, 0.0f);
    EXPECT_FALSE(car.Brake);
    // Zero inputs alone would not prove free rolling: the torques must be gone from each wheel
    // too, including what the second of full throttle left there.
    for (int i = 0; i < car.WheelCount(); ++i) {
        EXPECT_FLOAT_EQ(car.GetWheel(i).Collider().MotorTorque(), 0.0f);
        EXPECT_FLOAT_EQ(car.GetWheel(i).Collider().BrakeTorque(), 0.0f);
    }
    const float speed = car.Speed();
    Run(0.5f);
    EXPECT_GT(car.Speed(), speed * 0.7f);  // no brake holds it
}

TEST_F(CarTest, InitializeStopsTheBodySetsTheBrakeAndStraightensTheWheels) {
    engine::GameObject& object = SpawnSettled(Settings("van.json"));
    Car& car = CarOf(object);
    car.Brake = false;
    car.Throttle = 1.0f;
    car.Steer = -1.0f;
    Run(1.0f);
    // Guards the speed check below, which a car that never moved would pass without Initialize
    // doing anything.
    ASSERT_GT(car.Speed(), 1.0f);
    // No step follows, so each result must be in place on return. The wheels are straightened at
    // once, not turned back at the steering rate.
    car.Initialize();
    EXPECT_LT(car.Speed(), 1e-4f);
    EXPECT_TRUE(car.Brake);
    EXPECT_FLOAT_EQ(car.Throttle, 0.0f);
    EXPECT_FLOAT_EQ(car.Steer, 0.0f);
    EXPECT_FLOAT_EQ(car.GetWheel(0).Collider().SteerAngle(), 0.0f);
}

TEST_F(CarTest, WheelRaysSkipTheOwnChassisTriggersAndUnmaskedLayers) {
    engine::GameObject& object = SpawnSettled(Settings("sedan.json"));
    const float restY = object.GetTransform().Position().y;
    // A trigger slab and a box on the character layer right under the car change nothing.
    engine::GameObject& trigger = world.CreateGameObject("Trigger slab");
    // Centre 0.15 and height 0.3 put the slab's top at 0.3, far beyond the 0.01 tolerance below,
    // so a wheel ray that stopped on it would show in the car's height.
    trigger.GetTransform().SetPosition({0, 0.15f, 0});
    auto& box = trigger.AddComponent<engine::BoxCollider>();
    box.SetSize({6, 0.3f, 6});
    box.SetIsTrigger(true);
    engine::GameObject& person = world.CreateGameObject("Character slab");
    person.SetLayer(game::LayerIndex(game::GameLayer::Character));
    // Covers y from 0 to 0.1 and z from 1.2 to 1.5. It is solid, so it is the layer that has to
    // keep the rays off it.
    person.GetTransform().SetPosition({0, 0.05f, 1.35f});
    person.AddComponent<engine::BoxCollider>().SetSize({3, 0.1f, 0.3f});
    Run(1.0f);
    EXPECT_NEAR(object.GetTransform().Position().y, restY, 0.01f);
    for (int i = 0; i < CarOf(object).WheelCount(); ++i)
        EXPECT_TRUE(CarOf(object).GetWheel(i).Collider().IsGrounded());
}

}  // namespace vehicles_test

namespace vehicles_test {

TEST_F(CarTest, ACarMovedByCodeFarFromWhereItWasBuiltLandsOnItsWheels) {
    // The body catches up with its transform only in the step: wheel forces must not be
    // pushed about the old place meanwhile.
    engine::GameObject& object = Spawn(Settings("sedan.json"), {-175, 0, -125});
    // Checked after a single step as well, because a kick given in the first step could have
    // settled again by the end of the longer run.
    Steps(1);
    EXPECT_GT(object.GetTransform().Up().y, 0.999f);
    Run(1.0f);
    EXPECT_GT(object.GetTransform().Up().y, 0.999f);
    EXPECT_NEAR(object.GetTransform().Position().y, 0.0f, 0.08f);
    EXPECT_LT(CarOf(object).Speed(), 0.05f);
    // Moved again while at rest, as a pooled car is.
    object.GetTransform().SetPosition({60, 0, 80});
    Run(0.5f);
    EXPECT_GT(object.GetTransform().Up().y, 0.999f);
    EXPECT_LT(glm::length(object.GetTransform().Position() - glm::vec3(60, 0, 80)), 0.1f);
}

}  // namespace vehicles_test
