/*
 * Gives vehicle tests a world with physics, a ground and the means to spawn a car and run time. A
 * test loads settings, spawns a car from them, usually lets it settle, and then advances in fixed
 * steps. The event buses are handed to the car template by reference or copy of the test's
 * choosing nowhere else, so they are kept as members beside the world.
 */
#pragma once

#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyedEventBus.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/Templates/CarSettingsLoader.h"
#include "Plugins/App/Vehicles/Templates/CarTemplate.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Util/Paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace vehicles_test {

// Cars from the designer data on a flat 400 m ground, run in whole frames of one physics step.
class CarTest : public testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    CarTest() {
        // An exception thrown inside a component reaches the test and fails it.
        engine::World::SetRethrowExceptions(true);
        game::RegisterGameLayers();
        engine::GameObject& ground = world.CreateGameObject("Ground");
        ground.SetLayer(game::LayerIndex(game::GameLayer::Ground));
        // The box is 1 high and centred at -0.5, so its upper face lies exactly at y 0, the height
        // at which Spawn puts cars by default.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({400, 1, 400});
    }
    // Layer names are registered globally, not per world, so they are reset for the next test.
    ~CarTest() override { engine::Physics::ResetLayers(); }

    static game::CarSettings Settings(const std::string& file) {
        return game::LoadCarSettings(engine::Paths::ContentDir() / "vehicles" / file);
    }

    // The template is registered under the name in the settings, which Instantiate then looks up,
    // so registration has to come first.
    engine::GameObject& Spawn(const game::CarSettings& settings, glm::vec3 at = {0, 0, 0}) {
        game::CarTemplate::Register(world, settings, bus, destroyedBus);
        engine::GameObject& car = world.Instantiate(settings.name);
        car.GetTransform().SetPosition(at);
        return car;
    }
    engine::GameObject& SpawnSettled(const game::CarSettings& settings, glm::vec3 at = {0, 0, 0}) {
        engine::GameObject& car = Spawn(settings, at);
        Run(1.0f);
        return car;
    }

    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(kStep);
    }
    // Rounds because 0.02 is not exact in binary: a quotient just under 50 would lose a step if it
    // were cut off. One second is 50 steps.
    void Run(float seconds) { Steps(static_cast<int>(std::lround(seconds / kStep))); }

    static game::Car& CarOf(engine::GameObject& car) { return *car.GetComponent<game::Car>(); }

    game::DangerEventBus bus;  // outlives the world
    game::HittableDestroyedEventBus destroyedBus;
    engine::World world;
    engine::PhysicsWorld physics{world};
};

}  // namespace vehicles_test
