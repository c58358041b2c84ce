/*
 * Checks how the game scene leaves its cars once physics has run: parked ones at rest, upright and
 * in every configured kind, and the occupied one with its driver in the seat.
 */
#include "GameFixture.h"

#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/Wheel.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/WheelCollider.h"

#include <set>
#include <string>

namespace {

using game::PassengerState;

TEST_F(GameFixture, ACarOfEachKindStandsOnItsWheelsNearTheStart) {
    // One second for the cars to settle on their suspension.
    Frames(60);
    ASSERT_FALSE(scene.parkedCars.empty());
    std::set<std::string> kinds;
    for (const game::Car* car : scene.parkedCars) {
        SCOPED_TRACE(car->GetGameObject().Name());
        kinds.insert(car->GetGameObject().Name());
        for (int i = 0; i < car->WheelCount(); ++i)
            EXPECT_TRUE(car->GetWheel(i).Collider().IsGrounded()) << i;
        EXPECT_LT(car->Speed(), 0.05f);
        EXPECT_NEAR(car->GetTransform().Position().y, start.y, 0.05f);
        // Allows a tilt of about 2.5 degrees.
        EXPECT_GT(car->GetTransform().Up().y, 0.999f);
        EXPECT_TRUE(car->IsWorking());
    }
    // The set folds repeated names into one, so several cars of a kind are fine, but a kind with
    // no parked car counts 0 and fails.
    for (const game::CarSettings& kind : content.cars) EXPECT_EQ(kinds.count(kind.name), 1u) << kind.name;
    // The first one a short walk from the player.
    EXPECT_LT(glm::distance(scene.parkedCars.front()->GetTransform().Position(), start), 10.0f);
}

TEST_F(GameFixture, TheOccupiedCarHasItsDriverSeatedAtTheWheel) {
    Frames(120);
    game::CarSit& seat = scene.occupiedCar->DriverSit();
    auto& passenger = *scene.seatedDriver->GetComponentInChildren<game::CharacterInVehicle>();
    game::IPassenger* occupant = nullptr;
    // Seat and driver are checked from both sides: the seat must name this passenger, and the
    // passenger must count himself inside.
    ASSERT_TRUE(seat.TryGetPassenger(occupant));
    EXPECT_EQ(occupant, &passenger);
    EXPECT_EQ(passenger.State(), PassengerState::Inside);
    // Carried by the seat, inside the body rather than beside it.
    EXPECT_EQ(scene.seatedDriver->GetTransform().Parent(), &seat.GetTransform());
    EXPECT_LT(glm::distance(scene.seatedDriver->GetTransform().Position(), seat.GetTransform().Position()),
              0.05f);
    EXPECT_TRUE(scene.seatedDriver->IsAlive());
}

}  // namespace
