/*
 * Plays the car showcase without a window and checks how it ends: a newcomer at the wheel of the
 * sedan, a hijacker at the wheel of the police car, and its former driver standing outside. The
 * runtime builds the scene, which fills in the people and cars that the test then follows. Frames
 * run in two stretches: the first seats the officer, then listeners are attached, and the second
 * plays the hijacking while they write one shared log.
 */
#include "Plugins/App/Showcases/CarShowcase.h"

#include "Plugins/App/Loader/GameRuntime.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarEnter.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/Templates/CarUserKit.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/HeadlessDriver.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Util/Paths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using game::PassengerState;

// The component sits on a child object found by name, so the person must have been built with the
// car user kit; the chain has no null checks.
game::CharacterInVehicle& Passenger(engine::GameObject& person) {
    return *person.GetTransform()
                .Find(game::CarUserKit::kDetectorName)
                ->GetGameObject()
                .GetComponent<game::CharacterInVehicle>();
}

// The result starts as null and the return value of TryGetPassenger is not looked at, so an empty
// seat is meant to read as null.
game::IPassenger* Driver(engine::GameObject& car) {
    game::IPassenger* occupant = nullptr;
    car.GetComponent<game::Car>()->DriverSit().TryGetPassenger(occupant);
    return occupant;
}

// The scene as the game runs it (--car-showcase): animations play and end the seat moves through their
// events.
TEST(CarShowcase, TheNewcomerAndTheHijackerEndAtTheWheelAndThePulledOutDriverOnTheGround) {
    engine::World::SetRethrowExceptions(true);
    {
        game::CarShowcase scene;  // owns what its objects point into, so it outlives the world
        game::GameRuntime runtime;
        runtime.RegisterScene(0, "Car Showcase", [&scene](engine::World& world, engine::Scene&) {
            scene.Build(world, engine::Paths::ContentDir());
        });
        // Loading runs the builder registered above, so the scene's people and cars may be used
        // only after this call.
        runtime.LoadSceneNow(0);
        engine::World& world = runtime.World();

        std::vector<std::string> log;
        game::CarSit& policeSeat = scene.PoliceCar->GetComponent<game::Car>()->DriverSit();
        engine::HeadlessDriver driver(world);
        // The officer is seated before the others set off.
        driver.RunFrames(140);
        // Stops the test if the officer is not seated yet, since the hijacking below would have no
        // driver to pull out.
        ASSERT_EQ(Passenger(*scene.Victim).State(), PassengerState::Inside);
        EXPECT_EQ(Driver(*scene.PoliceCar), &Passenger(*scene.Victim));

        // Listening starts only now, so the officer's own entering does not appear in the log.
        policeSeat.PassengerEventHappened().Subscribe([&log](game::CarSit::EventType type) {
            // Indexed by the numeric value of EventType, so the names must stay in the order of
            // its enumerators.
            static const char* names[] = {"seat:StartedEntering", "seat:FinishedEntering",
                                          "seat:StartedExiting", "seat:FinishedExiting"};
            log.push_back(names[static_cast<int>(type)]);
        });
        policeSeat.Ejected().Subscribe([&log](game::ITarget*) { log.push_back("seat:Ejected"); });
        Passenger(*scene.Victim).Ejected().Subscribe([&log, &scene](game::CarSit&, game::ITarget* by) {
            // Compares the source with the hijacker's target, so the log shows who did the
            // ejecting and not only that it happened.
            log.push_back(by == &Passenger(*scene.Hijacker).Target() ? "victim:Ejected by hijacker"
                                                                     : "victim:Ejected");
        });
        Passenger(*scene.Victim)
            .Exited()
            .Subscribe([&log](game::CarSit&, game::CharacterInVehicle::ExitType) {
                log.push_back("victim:Exited");
            });
        Passenger(*scene.Hijacker).StartedEntering().Subscribe([&log](game::CarSit&) {
            log.push_back("hijacker:StartedEntering");
        });
        scene.Hijacker->GetTransform()
            .Find(game::CarUserKit::kDetectorName)
            ->GetGameObject()
            .GetComponent<game::CarEnter>()
            ->StartedEjecting()
            .Subscribe([&log] { log.push_back("hijacker:StartedEjecting"); });

        driver.RunFrames(600);
        EXPECT_EQ(Passenger(*scene.Entering).State(), PassengerState::Inside);
        EXPECT_EQ(Driver(*scene.Sedan), &Passenger(*scene.Entering));
        EXPECT_EQ(Passenger(*scene.Hijacker).State(), PassengerState::Inside);
        EXPECT_EQ(Driver(*scene.PoliceCar), &Passenger(*scene.Hijacker));
        EXPECT_EQ(Passenger(*scene.Victim).State(), PassengerState::Outside);
        game::CarSit* seat = nullptr;
        // The state alone is not enough: a person marked as outside could still hold on to a seat.
        EXPECT_FALSE(Passenger(*scene.Victim).TryGetSit(seat));
        // On its feet beside the car, not carried by a seat.
        const glm::vec3 at = scene.Victim->GetTransform().Position();
        EXPECT_EQ(scene.Victim->GetTransform().Parent(), nullptr);
        EXPECT_LT(std::abs(at.y), 0.3f);
        EXPECT_LT(at.x, scene.PoliceCar->GetTransform().Position().x - 1.0f);

        // The order across seat, victim and hijacker is part of the check. The hijacker starts
        // entering before the victim has finished leaving, and no "seat:FinishedExiting" is
        // expected between them.
        const std::vector<std::string> expected = {
            "seat:StartedExiting",  "victim:Ejected by hijacker", "seat:Ejected",  "hijacker:StartedEjecting",
            "seat:StartedEntering", "hijacker:StartedEntering",   "victim:Exited", "seat:FinishedEntering"};
        EXPECT_EQ(log, expected);
    }
    engine::Physics::ResetLayers();
}

}  // namespace
