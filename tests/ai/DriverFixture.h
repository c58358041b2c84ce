#pragma once

#include "navigation/TestGeometry.h"

#include "Plugins/App/AI/DangerMemory.h"
#include "Plugins/App/AI/Templates/DriverKit.h"
#include "Plugins/App/AI/Vehicles/CarControlAI.h"
#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/City/TrafficSystem.h"
#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyedEventBus.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/Templates/CarSettingsLoader.h"
#include "Plugins/App/Vehicles/Templates/CarTemplate.h"
#include "Plugins/App/Vehicles/Templates/CarUserKit.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshBaker.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Util/Paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace ai_test {

// A straight 12 m road along +z (x -6..6, z -20..140) between pavements, on a flat ground, with a
// car navigation mesh; optionally the mesh has a hole where a block stands in the west lane at
// z 40..43. Sedans from the designer data; drivers from the car user template with a danger
// memory, an agent and the driver kit. Whole frames of one physics step.
class DriverTest : public testing::Test {
protected:
    static constexpr float kStep = 0.02f;
    static constexpr float kLaneX = -3.0f;

    DriverTest() {
        engine::World::SetRethrowExceptions(true);
        game::RegisterGameLayers();
        engine::GameObject& ground = world.CreateGameObject("Ground");
        ground.SetLayer(game::LayerIndex(game::GameLayer::Ground));
        ground.GetTransform().SetPosition({0, -0.5f, 60});
        ground.AddComponent<engine::BoxCollider>().SetSize({400, 1, 400});
        game::PersonTemplate::Register(world, {}, bus);
        game::CarUserKit::Register(world, {}, bus);
        sedan = game::LoadCarSettings(engine::Paths::ContentDir() / "vehicles" / "sedan.json");
        game::CarTemplate::Register(world, sedan, bus, destroyedBus);
    }
    ~DriverTest() override {
        engine::World::SetRethrowExceptions(false);
        engine::Physics::ResetLayers();
    }

    // Before any driver is made: the driving logic looks up its agent type when created.
    void BakeRoad(bool blockInMesh) {
        engine::NavMeshGeometry g;
        navtest::AddFloor(g, -16, -20, -6, 140, navtest::Walkable);
        navtest::AddFloor(g, 6, -20, 16, 140, navtest::Walkable);
        if (blockInMesh) {
            navtest::AddFloor(g, -6, -20, 6, 40, navtest::Road);
            navtest::AddFloor(g, -6, 40, -5, 43, navtest::Road);
            navtest::AddFloor(g, -1, 40, 6, 43, navtest::Road);
            navtest::AddFloor(g, -6, 43, 6, 140, navtest::Road);
            navtest::AddBox(g, -5, 40, -1, 43, 2.0f);
        } else {
            navtest::AddFloor(g, -6, -20, 6, 140, navtest::Road);
        }
        engine::NavAgentType car;
        car.Name = "Car";
        car.Radius = 1.0f;
        car.CellSize = 0.5f;
        navigation.AddMesh(std::make_unique<engine::NavMesh>(engine::BakeNavMeshData(g, car), car), 8);
    }

    engine::GameObject& AddBlock(glm::vec3 centre, glm::vec3 size) {
        engine::GameObject& block = world.CreateGameObject("Block");
        block.SetLayer(game::LayerIndex(game::GameLayer::Building));
        block.GetTransform().SetPosition(centre);
        block.AddComponent<engine::BoxCollider>().SetSize(size);
        return block;
    }

    // Waypoints up the west lane.
    game::TrafficSystem& AddLane(const std::vector<float>& zs) {
        engine::GameObject& lane = world.CreateGameObject("Lane");
        for (float z : zs)
            world.CreateGameObject("Point", &lane.GetTransform()).GetTransform().SetPosition({kLaneX, 0, z});
        return lane.AddComponent<game::TrafficSystem>();
    }

    game::Car& AddCar(glm::vec3 at, float yaw = 0.0f) {
        engine::GameObject& car = world.Instantiate(sedan.name);
        car.GetTransform().SetPositionAndRotation(at, glm::angleAxis(glm::radians(yaw), glm::vec3(0, 1, 0)));
        return *car.GetComponent<game::Car>();
    }

    using Hook = std::function<void(engine::GameObject&)>;

    // Standing at the car's driver door; extra components go on before the copy is created.
    game::Character& AddDriver(game::Car& car, const Hook& hook = {}) {
        engine::GameObject& person = world.Instantiate([&](engine::World& w) -> engine::GameObject& {
            engine::GameObject& p = w.Templates().Get(game::CarUserKit::kTemplateName)(w);
            p.GetTransform().SetPosition(car.GetTransform().Position() - car.GetTransform().Right() * 1.6f);
            game::DangerMemory::Settings memory;
            memory.eventBus = &bus;
            memory.priorities = {{game::Team::Ally, 1}, {game::Team::Enemy, 1}, {game::Team::None, 1}};
            p.AddComponent<game::DangerMemory>(memory);
            p.AddComponent<engine::NavMeshAgent>(0);
            if (hook) hook(p);
            game::DriverKit::Add(p, driver);
            return p;
        });
        return *person.GetComponent<game::Character>();
    }

    static game::CharacterInVehicle& PassengerOf(const game::Character& person) {
        return *person.GetComponentInChildren<game::CharacterInVehicle>();
    }
    static game::CarControlAI& AiOf(const game::Character& person) {
        return *person.GetComponent<game::CarControlAI>();
    }

    // In the driver's seat at once, as the entering animation would leave him.
    void Seat(game::Character& person, game::Car& car) {
        game::CharacterInVehicle& passenger = PassengerOf(person);
        ASSERT_TRUE(passenger.Enter(car.DriverSit()));
        passenger.OnFinishedEntering();
    }

    // A sedan at the lane's start with its driver seated.
    game::Character& DriveFrom(float z, const Hook& hook = {}) {
        car = &AddCar({kLaneX, 0.1f, z});
        Steps(1);
        game::Character& person = AddDriver(*car, hook);
        Steps(1);
        Seat(person, *car);
        return person;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(kStep);
    }
    void Run(float seconds) { Steps(static_cast<int>(std::lround(seconds / kStep))); }

    game::DangerEventBus bus;  // outlives the world
    game::HittableDestroyedEventBus destroyedBus;
    engine::World world;
    engine::PhysicsWorld physics{world};
    engine::NavigationSystem navigation{world, navtest::StreetAreas()};
    game::CarSettings sedan;
    game::DriverSettings driver;
    game::Car* car = nullptr;
};

}  // namespace ai_test
