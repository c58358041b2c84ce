/*
 * Gives tests a world with physics, a ground and a person built from the shared template, and
 * steps it in fixed frames. The constructor registers the layers and builds the ground; a test
 * then calls Spawn, changes the person through the accessors and advances time with Run.
 */
#pragma once

#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Characters/Movement/CharacterJump.h"
#include "Plugins/App/Characters/Movement/CharacterMovement.h"
#include "Plugins/App/Characters/Templates/PersonTemplate.h"
#include "Plugins/App/Characters/Templates/TestGround.h"
#include "Plugins/App/Shared/GameLayers.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>

namespace characters_test {

// The walking speed the movement tests work their figures out from.
inline constexpr float kWalkerSpeed = 2.0f;
// Only the speed is fixed here; the other settings keep their defaults.
inline game::PersonSettings Walker() {
    game::PersonSettings settings;
    settings.movement.speed = kWalkerSpeed;
    return settings;
}

// A person from the shared template on the test ground, run through whole frames of one
// physics step each.
class PersonTest : public testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    PersonTest() {
        engine::World::SetRethrowExceptions(true);
        game::RegisterGameLayers();
        game::TestGround::Build(world);
    }
    // Layers are registered outside the world, so they are reset for the next test.
    ~PersonTest() override { engine::Physics::ResetLayers(); }

    engine::GameObject& Spawn(const game::PersonSettings& settings = {}, glm::vec3 at = {0, 0, 0}) {
        game::PersonTemplate::Register(world, settings, bus);
        engine::GameObject& person = world.Instantiate(game::PersonTemplate::kName);
        person.GetTransform().SetPosition(at);
        // Fifteen frames. A person spawned high up is still falling when this returns.
        Run(0.3f);  // settle on the ground
        return person;
    }

    void Run(float seconds) {
        // Rounded, because a float quotient such as 0.3 / 0.02 may fall just under 15 and
        // truncation would lose a frame.
        const int frames = static_cast<int>(std::lround(seconds / kStep));
        for (int i = 0; i < frames; ++i) world.RunFrame(kStep);
    }

    // This and the accessors below dereference the lookup directly, so the part must exist on the
    // person passed in.
    static game::Character& CharacterOf(engine::GameObject& person) {
        return *person.GetComponent<game::Character>();
    }
    static game::CharacterMovement& MovementOf(engine::GameObject& person) {
        return *person.GetComponent<game::CharacterMovement>();
    }
    static game::CharacterJump& JumpOf(engine::GameObject& person) {
        return *person.GetComponent<game::CharacterJump>();
    }
    static engine::Rigidbody& BodyOf(engine::GameObject& person) {
        return *person.GetComponent<engine::Rigidbody>();
    }
    static engine::Transform& LookAtOf(engine::GameObject& person) {
        return *person.GetTransform().Find(game::PersonTemplate::kLookAtName);
    }

    game::DangerEventBus bus;  // outlives the world
    engine::World world;
    // Declared after the world it is built on, and therefore destroyed before it.
    engine::PhysicsWorld physics{world};
};

}  // namespace characters_test
