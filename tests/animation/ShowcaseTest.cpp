/*
 * Builds the visuals showcase in a world of its own, steps it through 120 frames of 1/60 s and
 * compares the animation states of the people in it with a fixed table. It then checks that door 0
 * of the second car found is almost fully open, since a person's climbing animation moves that
 * door.
 */
#include "Engine/Animation/AnimationSubsystem.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Util/Paths.h"
#include "Plugins/App/Showcases/VisualsShowcase.h"
#include "Plugins/App/Vehicles/Visuals/CarBodyVisuals.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// The showcase, run headless for the two seconds its screenshot is taken at: every person is
// where the picture says, and the officer's animation has opened the police car's door.
TEST(Showcase, ItsPeopleReachTheirPosesAndTheClimbOpensTheDoor) {
    engine::World::SetRethrowExceptions(true);
    engine::World world;
    engine::AnimationSubsystem animation(world);
    game::BuildVisualsShowcase(world, engine::Paths::ContentDir());
    for (int i = 0; i < 120; ++i) world.RunFrame(1.0f / 60.0f);

    std::vector<engine::Animator*> animators;
    world.FindObjectsOfType(animators);
    std::map<std::string, std::string> states;
    for (engine::Animator* animator : animators) {
        // The person's name is on the parent of the object that carries the animator.
        const engine::Transform* root = animator->GetTransform().Parent();
        // Base layer, then the arms layer when it shows.
        std::string state(animator->CurrentStateName(0));
        // With layer 0 in Idle and layer 1 in Aim at a weight above 0, the entry reads "Idle+Aim";
        // at weight 0 it stays "Idle".
        if (animator->GetLayerWeight(1) > 0.0f) state.append("+").append(animator->CurrentStateName(1));
        states[root->GetGameObject().Name()] = state;
    }
    const std::map<std::string, std::string> expected = {
        {"Showcase player", "Idle+Aim"},
        {"Showcase office_man", "Walk"},
        {"Showcase jogger", "Run"},
        {"Showcase tourist", "Sprint"},
        {"Showcase street_thug", "Punch"},
        {"Showcase business_woman", "HandsUp"},
        {"Showcase old_man", "DeathBackward"},
        {"Showcase student", "Lying"},
        {"Showcase gang_boss", "DeathForward"},
        {"Showcase police_woman", "Idle+Reload"},
        {"Showcase gang_girl", "Punch"},
        {"Showcase police_officer", "EnterCar"},
    };
    // Whole maps are compared, so a missing or an extra person fails too.
    EXPECT_EQ(states, expected);

    std::vector<game::CarBodyVisuals*> cars;
    world.FindObjectsOfType(cars);
    ASSERT_EQ(cars.size(), 4u);
    // Index 1 depends on the order in which FindObjectsOfType returns the cars.
    EXPECT_GT(cars[1]->GetDoor(0).openValue, 0.9f) << "the police car's door, opened by the climb";
    engine::World::SetRethrowExceptions(false);
}

}  // namespace
