/*
 * Builds the colliders of a small generated city and probes them with rays and with a driven
 * sedan. The fixture registers the layers, creates the colliders and runs one frame before a test
 * starts; rays are then filtered by layer to tell ground from buildings and barriers. One test
 * compares the colliders with the render list, so that what stops you is also what you see. The
 * last test needs no city and checks which layers collide.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Plugins/App/Characters/Broadcast/DangerEventBus.h"
#include "Plugins/App/City/CityColliders.h"
#include "Plugins/App/City/Generation/CityEdge.h"
#include "Plugins/App/City/Generation/CityGenerator.h"
#include "Plugins/App/City/Visuals/CityVisuals.h"
#include "Plugins/App/MoneyAndScores/Broadcast/HittableDestroyedEventBus.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/Templates/CarSettingsLoader.h"
#include "Plugins/App/Vehicles/Templates/CarTemplate.h"
#include "city/SmallCity.h"

#include "Engine/Core/Transform.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Util/Paths.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace {

using game::GameLayer;
using game::LayerBit;

class CityCollidersTest : public ::testing::Test {
protected:
    CityCollidersTest() : _physics(_world) {
        game::RegisterGameLayers();
        game::BuildCityColliders(_world, _city);
        _world.RunFrame(0.02f);
    }
    // Layers are global state that outlives the fixture's world, so they are reset to keep them
    // out of other tests.
    ~CityCollidersTest() override { engine::Physics::ResetLayers(); }

    const game::CityModel& _city = citytest::Get().Model;
    // The physics world is built on this world, so it has to be declared after it: members are
    // constructed in order of declaration and destroyed in reverse.
    engine::World _world;
    engine::PhysicsWorld _physics;
};

TEST_F(CityCollidersTest, RaysFromAboveLandOnRoofsOrOnTheGroundAtZero) {
    const game::CityBuilding& building = _city.Buildings.front();
    const glm::vec3 roof = building.Footprint.Center();
    engine::RaycastHit hit;
    ASSERT_TRUE(_physics.Raycast(roof + glm::vec3(0, 500, 0), {0, -1, 0}, hit));
    // Buildings stand on the ground at y = 0, so the height of the hit equals the height of the
    // building.
    EXPECT_NEAR(hit.point.y, building.Height, 1e-3f);
    EXPECT_EQ(hit.collider->GetGameObject().Layer(), game::LayerIndex(GameLayer::Building));

    // The same ray seen only by the ground layer passes through the building.
    ASSERT_TRUE(
        _physics.Raycast(roof + glm::vec3(0, 500, 0), {0, -1, 0}, hit, 1000.0f, LayerBit(GameLayer::Ground)));
    // Had the mask been ignored, the ray would have stopped at the roof again.
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);

    const glm::vec3 start = _city.PlayerStart().Position;
    ASSERT_TRUE(_physics.Raycast(start + glm::vec3(0, 50, 0), {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_EQ(hit.collider->GetGameObject().Layer(), game::LayerIndex(GameLayer::Ground));
}

TEST_F(CityCollidersTest, EdgeWallsStopWhatLeavesTheCity) {
    const game::CityRect& b = _city.Bounds;
    const glm::vec3 inside{b.MaxX - 2.0f, 1.0f, b.Center().z};
    engine::RaycastHit hit;
    ASSERT_TRUE(_physics.Raycast(inside, {1, 0, 0}, hit, 50.0f, LayerBit(GameLayer::Building)));
    // The ray starts 2 m inside and may run 50 m, but has to end on the bounds themselves: the
    // wall's inner face lies exactly there.
    EXPECT_NEAR(hit.point.x, b.MaxX, 1e-3f);
}

// Whether the city's drawing has a solid box taller than `height` covering the point.
bool DrawnBarrierAt(const engine::RenderList& list, glm::vec3 point, float height) {
    for (std::size_t i = 0; i < list.Size(); ++i) {
        const engine::RenderItem& item = list.Items()[i];
        if (item.mesh != engine::MeshKind::Box) continue;
        // The box mesh is a unit cube around its origin. Taking the point into the box's own space
        // reduces the test to every coordinate lying within 0.5 of zero, whatever the box's size
        // or rotation.
        const glm::vec3 local = glm::vec3(glm::inverse(item.model) * glm::vec4(point, 1.0f));
        // The middle of the top face in world space; its y is the box's height above the ground as
        // long as the box stands upright.
        const glm::vec3 top = glm::vec3(item.model * glm::vec4(0, 0.5f, 0, 1));
        if (glm::all(glm::lessThanEqual(glm::abs(local), glm::vec3(0.5f))) && top.y >= height) return true;
    }
    return false;
}

TEST_F(CityCollidersTest, WhatStopsYouAtTheEdgeIsTheQuaysBarrierYouSeeWithWaterBeyond) {
    engine::RenderList drawing;
    game::BuildCityRenderList(_city, game::CityPalette{}, drawing);
    const game::CityRect& b = _city.Bounds;
    const glm::vec3 middle = b.Center();
    // A ray stops at the barrier's inner face. Half the thickness further on is the barrier's
    // middle, where rounding cannot put the point just outside the drawn box.
    const float t = game::kEdgeBarrierThickness * 0.5f;
    // Each side, at the middle and near a corner: the collider and the drawn barrier coincide.
    for (const glm::vec3 ray :
         {glm::vec3(1, 0, 0), glm::vec3(-1, 0, 0), glm::vec3(0, 0, 1), glm::vec3(0, 0, -1)}) {
        for (const float along : {0.0f, 0.45f}) {
            // Swapping x and z gives the horizontal direction along the edge: (1, 0, 0) becomes
            // (0, 0, 1).
            const glm::vec3 side{ray.z, 0, ray.x};
            // Starts 3 m short of the edge and 0.8 m up. An offset of 0.45 widths ends 5 percent
            // of the width away from the corner. The width serves for all four sides, so this
            // counts on a city as deep as it is wide.
            const glm::vec3 from =
                middle + side * (along * b.Width()) + glm::vec3(0, 0.8f, 0) + ray * (b.Width() * 0.5f - 3.0f);
            engine::RaycastHit hit;
            ASSERT_TRUE(_physics.Raycast(from, ray, hit, 20.0f, LayerBit(GameLayer::Building)));
            EXPECT_TRUE(DrawnBarrierAt(drawing, hit.point + ray * t, game::kEdgeBarrierHeight - 0.01f))
                << "nothing drawn where the edge stops you at " << hit.point.x << ", " << hit.point.z;
            const glm::vec3 beyond = hit.point + ray * 10.0f;
            // With -1 as the required height, any box covering this point at ground level would
            // count, however flat it is.
            EXPECT_FALSE(DrawnBarrierAt(drawing, {beyond.x, 0.0f, beyond.z}, -1.0f)) << "water beyond";
        }
    }
}

TEST_F(CityCollidersTest, LampPostsAndTreeTrunksAreSolid) {
    ASSERT_FALSE(_city.Props.empty());
    const auto lamp = std::find_if(_city.Props.begin(), _city.Props.end(), [](const game::CityProp& p) {
        return p.Kind == game::CityPropKind::LampPost;
    });
    ASSERT_NE(lamp, _city.Props.end());
    // From the kerb side at knee and head height: stopped at the post's skin.
    for (const float height : {0.5f, 1.7f}) {
        const glm::vec3 from = lamp->Position + glm::vec3(-2.0f, height, 0.3f);
        const glm::vec3 towards = glm::normalize(lamp->Position + glm::vec3(0, height, 0) - from);
        engine::RaycastHit hit;
        ASSERT_TRUE(_physics.Raycast(from, towards, hit, 5.0f, LayerBit(GameLayer::Building)));
        // The ray aims at the post's axis, so a hit within 0.2 m of it is on the post and not on
        // something standing in front of it.
        EXPECT_LT(glm::distance(hit.point, lamp->Position + glm::vec3(0, height, 0)), 0.2f);
    }
}

// A sedan driven at the edge and at a lamp post: both stop it, and it stays on its wheels.
class CarAgainstTheCity : public CityCollidersTest {
protected:
    engine::GameObject& Sedan(glm::vec3 at, glm::vec3 heading) {
        game::CarTemplate::Register(
            _world, game::LoadCarSettings(engine::Paths::ContentDir() / "vehicles" / "sedan.json"), _bus,
            _destroyedBus);
        engine::GameObject& car = _world.Instantiate("Sedan");
        // The left-handed variant turns the car's +Z axis toward the heading, which has to be of
        // unit length.
        car.GetTransform().SetPositionAndRotation(at, glm::quatLookAtLH(heading, glm::vec3(0, 1, 0)));
        // One second of simulation lets the car settle on its wheels, so the drive does not begin
        // with a drop.
        for (int i = 0; i < 50; ++i) _world.RunFrame(0.02f);
        return car;
    }
    void Drive(engine::GameObject& car, glm::vec3 velocity, float seconds) {
        // The speed is given once and not renewed, so the car coasts and whatever it meets can
        // really stop it. The brake is released so that it rolls.
        car.GetComponent<engine::Rigidbody>()->SetVelocity(velocity);
        car.GetComponent<game::Car>()->Brake = false;
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) _world.RunFrame(0.02f);
    }

    game::DangerEventBus _bus;
    game::HittableDestroyedEventBus _destroyedBus;
};

TEST_F(CarAgainstTheCity, TheQuaysBarrierAndALampPostStopASedan) {
    const game::CityRect& b = _city.Bounds;
    // Along the outer pavement's middle, 25 m short of the east edge, at 20 m/s.
    const glm::vec3 start{b.MaxX - 25.0f, 0.1f, b.MinZ + _city.Parameters.PavementWidth * 0.5f + 20.0f};
    engine::GameObject& toEdge = Sedan(start, {1, 0, 0});
    // Unhindered, 20 m/s for 3 s would cover up to 60 m, far more than the 25 m to the edge.
    Drive(toEdge, {20, 0, 0}, 3.0f);
    const glm::vec3 stopped = toEdge.GetTransform().Position();
    EXPECT_LT(stopped.x, b.MaxX) << "the car stays in the city";
    // The position is that of the car, not of its nose, so 4 m leave room for the front half of
    // the body.
    EXPECT_GT(stopped.x, b.MaxX - 4.0f) << "it drove up to the barrier";
    // An up axis with y above 0.7 means a tilt of less than about 45 degrees.
    EXPECT_GT(toEdge.GetTransform().Up().y, 0.7f) << "on its wheels";

    // Along the pavement of the first road, at the second lamp post on its right.
    const game::CityRoad& road = _city.Roads.front();
    const glm::vec3 along = glm::normalize(road.End - road.Start);
    // The right-hand side on the ground: a road along +Z gives +X.
    const glm::vec3 right{along.z, 0, -along.x};
    // Projecting the offset on both axes keeps posts on the right side and between 30 m and the
    // road's end. The 30 m leave space behind the post for the 14 m run-up.
    const auto lamp = std::find_if(_city.Props.begin(), _city.Props.end(), [&](const game::CityProp& p) {
        const glm::vec3 offset = p.Position - road.Start;
        return p.Kind == game::CityPropKind::LampPost && glm::dot(offset, right) > 0.0f &&
               glm::dot(offset, along) > 30.0f &&
               glm::dot(offset, along) < glm::length(road.End - road.Start);
    });
    ASSERT_NE(lamp, _city.Props.end());
    engine::GameObject& toLamp = Sedan(lamp->Position - along * 14.0f + glm::vec3(0, 0.1f, 0), along);
    Drive(toLamp, along * 12.0f, 3.0f);
    // Distance past the post along the road, negative while the car is short of it. A car that
    // knocked the post over or slipped by would end up above -1.
    const float reached = glm::dot(toLamp.GetTransform().Position() - lamp->Position, along);
    EXPECT_LT(reached, -1.0f) << "the post stopped the car's nose, not its middle";
    EXPECT_GT(reached, -4.0f) << "it drove up to the post";
}

TEST(GameLayers, DeadBodiesRestOnlyOnTheStaticWorldAndProjectilesIgnoreTriggers) {
    game::RegisterGameLayers();
    using engine::Physics;
    const int dead = game::LayerIndex(GameLayer::DeadCharacter);
    // The query tells whether a pair is ignored, so EXPECT_FALSE stands for layers that do
    // collide.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(dead, game::LayerIndex(GameLayer::Ground)));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(dead, game::LayerIndex(GameLayer::Building)));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(dead, game::LayerIndex(GameLayer::Character)));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(dead, game::LayerIndex(GameLayer::Car)));
    const int projectile = game::LayerIndex(GameLayer::Projectile);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(projectile, game::LayerIndex(GameLayer::Trigger)));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(projectile, game::LayerIndex(GameLayer::Character)));
    EXPECT_EQ(Physics::NameToLayer("Building"), game::LayerIndex(GameLayer::Building));
    // This test does not use the fixture, so it has to clear the global layers itself.
    Physics::ResetLayers();
}

}  // namespace
