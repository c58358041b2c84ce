/*
 * Walks a person into a wall and then into a crate, and checks that the collision detector raises
 * its event for the crate alone, and once, during three seconds of walking.
 */
#include "PersonFixture.h"

#include "Plugins/App/Characters/Broadcast/CharacterCollisionDetector.h"

#include "Engine/Physics/Collider.h"

#include <gmock/gmock.h>

using characters_test::PersonTest;
using testing::ElementsAre;

namespace {

TEST_F(PersonTest, BumpingIntoABodyIsReportedOnceAndWallsNever) {
    game::PersonSettings settings;
    settings.movement.speed = 2.0f;
    engine::GameObject& person = Spawn(settings, {0, 0, 9});
    std::vector<std::string> bumped;
    person.GetComponent<game::CharacterCollisionDetector>()->CharacterCollided().Subscribe(
        [&](game::CharacterCollisionDetector&, engine::Rigidbody& other) { bumped.push_back(other.Name()); });

    MovementOf(person).WorldSpaceDirection = {0, 0, 1};  // into the wall at z = 12
    Run(3.0f);
    // Shows that the person did get close to the wall, so the empty list is not due to a walk that
    // fell short.
    EXPECT_GT(person.GetTransform().Position().z, 11.0f);
    EXPECT_TRUE(bumped.empty());

    MovementOf(person).Initialize();
    person.GetTransform().SetPosition({-9, 0, 0});
    Run(0.2f);
    MovementOf(person).WorldSpaceDirection = {-1, 0, 0};  // into the loose crate at x = -12
    Run(3.0f);
    EXPECT_THAT(bumped, ElementsAre("Crate"));
}

}  // namespace
