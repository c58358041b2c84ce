#include "CarFixture.h"

#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace {

using vehicles_test::CarTest;

// A swerve at 100 km/h with the throttle held: left, a full opposite lock, and back. Every car
// comes out of it pointing down the road it was on and rolling along its nose, not spun round.
TEST_F(CarTest, EveryCarComesBackFromASlalomAtSpeedUnderPower) {
    for (const char* file : {"sedan.json", "van.json", "police-car.json"}) {
        SCOPED_TRACE(file);
        engine::GameObject& object = SpawnSettled(Settings(file), {0, 0, -195});
        game::Car& car = CarOf(object);
        const engine::Transform& transform = object.GetTransform();
        const auto forwardSpeed = [&] { return glm::dot(car.Velocity(), transform.Forward()); };
        const auto yaw = [&] { return std::remainder(engine::EulerAngles(transform.Rotation()).y, 360.0f); };
        car.Brake = false;
        car.Throttle = 1.0f;
        for (int step = 0; step < 1000 && forwardSpeed() < 28.0f; ++step) Steps(1);
        ASSERT_GE(forwardSpeed(), 28.0f) << "too slow to test";

        struct Hold {
            float steer, seconds;
        };
        for (const Hold hold : {Hold{1, 0.5f}, Hold{-1, 1.0f}, Hold{1, 0.5f}, Hold{0, 2.0f}}) {
            car.Steer = hold.steer;
            Run(hold.seconds);
        }
        EXPECT_LT(std::abs(yaw()), 15.0f);
        EXPECT_LT(std::abs(car.Body().AngularVelocity().y), 5.0f);
        EXPECT_GT(forwardSpeed(), 0.95f * glm::length(car.Velocity())) << "sliding sideways";
        object.SetActive(false);
    }
}

}  // namespace
