#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>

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

// Rays against a turned box: the face each enters, its distance and normal exactly, and the
// near misses past an edge or along a face.
TEST(LargeBoxRayTest, RaysFindTheFaceTheyEnterOfATurnedBox) {
    engine::World world;
    engine::PhysicsWorld physics(world);
    engine::GameObject& box = world.CreateGameObject("Box");
    // Half extents 2 x 1 x 0.5, turned 90 degrees about up: 0.5 along x, 2 along z in the world.
    box.GetTransform().SetPositionAndRotation({10.0f, 3.0f, -4.0f},
                                              glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    box.AddComponent<engine::BoxCollider>().SetSize({4.0f, 2.0f, 1.0f});

    struct Case {
        const char* name;
        glm::vec3 origin;
        glm::vec3 direction;
        float maxDistance;
        float distance;  // negative: no hit
        glm::vec3 normal;
    };
    const Case cases[] = {
        {"down onto the top", {10.2f, 10.0f, -5.5f}, {0, -1, 0}, 20.0f, 6.0f, {0, 1, 0}},
        {"up into the bottom", {9.6f, 0.0f, -2.1f}, {0, 1, 0}, 20.0f, 2.0f, {0, -1, 0}},
        {"along x onto the thin side", {0.0f, 3.5f, -4.0f}, {1, 0, 0}, 20.0f, 9.5f, {-1, 0, 0}},
        {"along -z onto the long end", {10.0f, 2.5f, 5.0f}, {0, 0, -1}, 20.0f, 7.0f, {0, 0, 1}},
        {"slanting onto the top", {10.0f, 8.0f, -9.0f}, {0, -1, 1}, 20.0f, 4.0f * std::sqrt(2.0f), {0, 1, 0}},
        {"just past the long end", {10.0f, 10.0f, -1.99f}, {0, -1, 0}, 20.0f, -1.0f, {}},
        {"just past the thin side", {10.51f, 10.0f, -4.0f}, {0, -1, 0}, 20.0f, -1.0f, {}},
        {"along the top, just above it", {0.0f, 4.01f, -4.0f}, {1, 0, 0}, 20.0f, -1.0f, {}},
        {"stopping short of the top", {10.0f, 10.0f, -4.0f}, {0, -1, 0}, 5.9f, -1.0f, {}},
        {"pointing away", {10.0f, 10.0f, -4.0f}, {0, 1, 0}, 20.0f, -1.0f, {}},
    };
    for (const Case& c : cases) {
        engine::RaycastHit hit;
        const bool found = physics.Raycast(c.origin, c.direction, hit, c.maxDistance);
        if (c.distance < 0.0f) {
            EXPECT_FALSE(found) << c.name << ": hit at " << hit.distance;
            continue;
        }
        ASSERT_TRUE(found) << c.name;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.name;
        EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0.0f, 1e-4f) << c.name;
        EXPECT_NEAR(glm::distance(hit.point, c.origin + glm::normalize(c.direction) * c.distance), 0.0f,
                    1e-3f)
            << c.name;
    }
}

}  // namespace
