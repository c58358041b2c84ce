/*
 * Sets up a world with one settled car and gives tests the means to spawn people, seat them, block
 * doors and record events. The constructor registers the templates before anyone is spawned; tests
 * then call SpawnPerson or Seated and reach the car components through the accessors. Record
 * appends the events of seats and people to one shared log, so that a test can compare their order
 * across objects.
 */
#pragma once

#include "CarFixture.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/Vehicles/CarEnter.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/Templates/CarUserKit.h"

#include "Engine/Physics/Rigidbody.h"

#include <string>
#include <vector>

namespace vehicles_test {

// A parked sedan (seats: 0 driver front left, 1 front right, 2 rear left, 3 rear right) and
// people with the car kit. The seat animations are not played here: tests call the finish hooks
// the animation events lead to.
class SeatTest : public CarTest {
protected:
    // Both templates get default settings. A test may register them again to change the people it
    // spawns next.
    SeatTest() {
        game::PersonTemplate::Register(world, {}, bus);
        game::CarUserKit::Register(world, {}, bus);
        car = &SpawnSettled(Settings("sedan.json"));
    }

    engine::GameObject& SpawnPerson(glm::vec3 at) {
        engine::GameObject& person = world.Instantiate(game::CarUserKit::kTemplateName);
        person.GetTransform().SetPosition(at);
        // Gives the detector time to find the car before a test tries to enter.
        Run(0.2f);
        return person;
    }
    // Beside the driver's door, and beside the front passenger's.
    engine::GameObject& SpawnLeft() { return SpawnPerson({-1.6f, 0, 0.1f}); }
    engine::GameObject& SpawnRight() { return SpawnPerson({1.6f, 0, 0.1f}); }

    // The car components sit on the detector child and not on the person's root, so they are
    // looked up there.
    static game::CharacterInVehicle& Passenger(engine::GameObject& person) {
        return *person.GetTransform()
                    .Find(game::CarUserKit::kDetectorName)
                    ->GetGameObject()
                    .GetComponent<game::CharacterInVehicle>();
    }
    static game::CarEnter& Enter(engine::GameObject& person) {
        return *person.GetTransform()
                    .Find(game::CarUserKit::kDetectorName)
                    ->GetGameObject()
                    .GetComponent<game::CarEnter>();
    }
    game::Car& TheCar() const { return *car->GetComponent<game::Car>(); }
    game::CarSit& Seat(int index) const { return *TheCar().Sits()[static_cast<std::size_t>(index)]; }

    // Seated in the seat nearest to it, entering finished.
    engine::GameObject& Seated(glm::vec3 at) {
        engine::GameObject& person = SpawnPerson(at);
        EXPECT_EQ(Enter(person).TryEnterNearest(), game::CarEnter::Result::Success);
        // Ends the entering as the animation event would. The step after it lets the person move
        // over to a free driver seat, so the final seat may differ from the one entered.
        Passenger(person).OnFinishedEntering();
        Steps(1);
        return person;
    }

    // A wall where the seat's door would open.
    engine::GameObject& BlockDoor(int seat) {
        engine::GameObject& wall = world.CreateGameObject("Wall");
        wall.SetLayer(game::LayerIndex(game::GameLayer::Building));
        // Raised by 1 because the box is 2 high and centred on its position, so its foot is level
        // with the exit point.
        wall.GetTransform().SetPosition(Seat(seat).GetExitPoint() + glm::vec3(0, 1, 0));
        wall.AddComponent<engine::BoxCollider>().SetSize({0.4f, 2, 0.8f});
        // Kept for RemoveWalls. A test that destroys the returned wall itself leaves its pointer
        // here and must not call RemoveWalls afterwards.
        walls.push_back(&wall);
        return wall;
    }

    // Along world Z, which is the car's own direction only while the car has not been turned.
    void SetCarSpeed(float speed) { TheCar().Body().SetVelocity({0, 0, speed}); }

    // Every seat's and the given people's events, in order, as "name:event".
    void Record(const std::vector<std::pair<std::string, engine::GameObject*>>& people) {
        // Seats are subscribed on the first call only. Later calls just add people, as a second
        // subscription would write each seat event twice.
        for (int i = 0; !seatsRecorded && i < static_cast<int>(TheCar().Sits().size()); ++i) {
            const std::string name = "seat" + std::to_string(i);
            Seat(i).PassengerEventHappened().Subscribe([this, name](game::CarSit::EventType type) {
                // Indexed by the numeric value of the event type, so the order here must follow
                // the enum's.
                static const char* names[] = {"StartedEntering", "FinishedEntering", "StartedExiting",
                                              "FinishedExiting"};
                log.push_back(name + ":" + names[static_cast<int>(type)]);
            });
            Seat(i).Ejected().Subscribe([this, name](game::ITarget*) { log.push_back(name + ":Ejected"); });
        }
        seatsRecorded = true;
        // People have no such guard, so pass the same person to Record only once.
        for (const auto& [name, person] : people) {
            auto& p = Passenger(*person);
            p.StartedEntering().Subscribe(
                [this, name](game::CarSit& sit) { log.push_back(name + ":StartedEntering " + sit.Name()); });
            p.Exited().Subscribe([this, name](game::CarSit&, game::CharacterInVehicle::ExitType type) {
                log.push_back(name + (type == game::CharacterInVehicle::ExitType::Immediate
                                          ? ":Exited Immediate"
                                          : ":Exited Normal"));
            });
            p.Ejected().Subscribe(
                [this, name](game::CarSit&, game::ITarget*) { log.push_back(name + ":Ejected"); });
            p.ChangedSit().Subscribe([this, name] { log.push_back(name + ":ChangedSit"); });
            Enter(*person).StartedEjecting().Subscribe(
                [this, name] { log.push_back(name + ":StartedEjecting"); });
        }
    }

    void RemoveWalls() {
        for (engine::GameObject* wall : walls) world.Destroy(*wall);
        walls.clear();
        Steps(1);
    }

    engine::GameObject* car = nullptr;
    std::vector<engine::GameObject*> walls;
    std::vector<std::string> log;
    bool seatsRecorded = false;
};

}  // namespace vehicles_test
