#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <gtest/gtest.h>

namespace {

// A city's ground is one box hundreds of metres wide; a short ray from just above it must find
// its top where it is, or nobody standing on it can jump.
TEST(LargeBoxRayTest, ShortRaysFindTheTopOfAWideSlabExactly) {
    engine::World world;
    engine::PhysicsWorld physics(world);
    engine::GameObject& ground = world.CreateGameObject("Ground");
    ground.GetTransform().SetPosition({13.0f, -0.5f, -41.0f});
    ground.AddComponent<engine::BoxCollider>().SetSize({640.0f, 1.0f, 560.0f});

    for (const float height : {0.02f, 0.05f, 0.1f, 0.5f}) {
        engine::RaycastHit hit;
        ASSERT_TRUE(physics.Raycast({3.0f, height, -27.5f}, {0, -1, 0}, hit, height + 0.1f,
                                    engine::Physics::kAllLayers))
            << "from " << height;
        EXPECT_NEAR(hit.distance, height, 1e-3f) << "from " << height;
    }
}

}  // namespace
