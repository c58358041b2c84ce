/*
 * Checks how the camera's offset grows with its distance and how roll is removed from a node. The
 * offset is tested first as a plain function, then through a rig whose component applies it during
 * a frame. The roll test needs only a node and one frame.
 */
#include "Plugins/App/Controls/CameraOffsetBasedOnDistance.h"
#include "Plugins/App/Controls/ForceZRotationOff.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Rendering/CameraRig.h"

#include <gtest/gtest.h>

namespace {

TEST(CameraOffsetTest, OffsetFollowsTheDistanceBetweenItsBounds) {
    struct Case {
        float distance, minDistance, maxDistance, expectedY;
    };
    // Half way is (6 - 2) / (10 - 2) = 0.5, which gives 0.5 + 0.5 * 1 = 1. At 25 the fraction
    // would be 2.875 and at 0.5 it would be negative, so both are held to the bounds.
    const Case cases[] = {
        {2.0f, 2.0f, 10.0f, 0.5f},   // at the least distance: the least offset
        {6.0f, 2.0f, 10.0f, 1.0f},   // half way
        {25.0f, 2.0f, 10.0f, 1.5f},  // beyond: the most offset
        {0.5f, 2.0f, 10.0f, 0.5f},   // inside the least distance
        {7.0f, 4.0f, 4.0f, 0.5f},    // equal bounds: no division, the least offset
    };
    for (const Case& c : cases) {
        const glm::vec3 offset =
            game::OffsetForDistance(c.distance, c.minDistance, c.maxDistance, {1, 0.5f, 0}, {1, 1.5f, 0});
        EXPECT_FLOAT_EQ(offset.y, c.expectedY) << c.distance;
        // Both bounds have x = 1, so x must not change with the distance.
        EXPECT_FLOAT_EQ(offset.x, 1.0f) << c.distance;
    }
}

// The rig's eye sits the framing distance behind the node and the final stage lifts it.
TEST(CameraOffsetTest, TheRigLiftsItsEyeByTheOffsetForItsDistance) {
    // Exceptions thrown inside a frame reach the test this way. The switch is shared by all
    // worlds, so it is turned off again at the end.
    engine::World::SetRethrowExceptions(true);
    engine::World world;
    engine::GameObject& target = world.CreateGameObject("Target");
    target.GetTransform().SetPosition({3.0f, 0.0f, 4.0f});
    engine::GameObject& eye = world.CreateGameObject("Eye");
    engine::GameObject& node = world.CreateGameObject("Node");
    node.GetTransform().SetRotation(engine::Euler(0.0f, 90.0f, 0.0f));  // looking along +X
    auto& rig = node.AddComponent<engine::CameraRig>(&eye.GetTransform(), &target.GetTransform());
    rig.SetCameraDistance(5.0f);
    rig.SetTrackedObjectOffset({0.0f, 1.5f, 0.0f});
    // Without damping the eye reaches its place in the single frame that is run.
    rig.SetDamping(0.0f);
    node.AddComponent<game::CameraOffsetBasedOnDistance>();
    world.RunFrame(1.0f / 60.0f);

    const glm::vec3 position = eye.GetTransform().Position();
    // The node looks along +X, so the eye sits 5 behind the target on that axis, at -2, and z
    // stays at the target's 4.
    EXPECT_NEAR(position.x, 3.0f - 5.0f, 1e-4f);
    EXPECT_NEAR(position.y, 1.5f + 0.5f, 1e-4f);  // 5 m of 10 lifts half a metre
    EXPECT_NEAR(position.z, 4.0f, 1e-4f);
    engine::World::SetRethrowExceptions(false);
}

TEST(CameraOffsetTest, RollIsTakenOffAfterTheFrame) {
    engine::World world;
    engine::GameObject& node = world.CreateGameObject("Node");
    node.AddComponent<game::ForceZRotationOff>();
    node.GetTransform().SetRotation(engine::Euler(20.0f, 70.0f, 35.0f));
    world.RunFrame(1.0f / 60.0f);
    const glm::vec3 angles = engine::EulerAngles(node.GetTransform().Rotation());
    EXPECT_NEAR(angles.x, 20.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 70.0f, 1e-3f);
    // A roll just below zero can read as nearly 360, so the distance to the nearest full turn is
    // compared.
    EXPECT_NEAR(std::min(angles.z, 360.0f - angles.z), 0.0f, 1e-3f);
}

}  // namespace
