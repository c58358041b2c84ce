/*
 * Checks that a centre-of-mass component passes its offset to the rigidbody on the same object,
 * and that creating it without a rigidbody throws an error naming the object.
 */
#include "Engine/Core/Guard.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Physics/Rigidbody.h"
#include "Plugins/EngineUtilities/CenterOfMass.h"
#include "Plugins/Validation/ComponentValidationErrors.h"

#include <gtest/gtest.h>

namespace {

TEST(CenterOfMass, SetsTheBodysCentreWhenCreated) {
    engine::World world;
    engine::PhysicsWorld physics(world);
    auto& car = world.CreateGameObject("Car");
    // Kept inactive until both components are added, so the body and the offset are in place
    // before activation.
    car.SetActive(false);
    auto& body = car.AddComponent<engine::Rigidbody>();
    car.AddComponent<game::CenterOfMass>(glm::vec3(0, -0.5f, 0.2f));
    car.SetActive(true);
    EXPECT_EQ(body.CenterOfMass(), glm::vec3(0, -0.5f, 0.2f));
}

TEST(CenterOfMass, WithoutABodyCreationFailsNamingTheObject) {
    const bool previous = engine::RethrowExceptions();
    engine::SetRethrowExceptions(true);
    engine::World world;
    auto& crate = world.CreateGameObject("Crate");
    try {
        crate.AddComponent<game::CenterOfMass>();
        // ADD_FAILURE records the failure without leaving the test, so the rethrow setting is
        // still restored below.
        ADD_FAILURE() << "no error";
    } catch (const game::ComponentValidationError& error) {
        EXPECT_STREQ(error.what(), "Component of type Rigidbody was not found in Crate.");
    }
    engine::SetRethrowExceptions(previous);
}

}  // namespace
