#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Plugins/App/City/CityColliders.h"
#include "Plugins/App/City/Generation/CityGenerator.h"
#include "Plugins/App/Shared/GameLayers.h"
#include "city/SmallCity.h"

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
    ~CityCollidersTest() override { engine::Physics::ResetLayers(); }

    const game::CityModel& _city = citytest::Get().Model;
    engine::World _world;
    engine::PhysicsWorld _physics;
};

TEST_F(CityCollidersTest, RaysFromAboveLandOnRoofsOrOnTheGroundAtZero) {
    const game::CityBuilding& building = _city.Buildings.front();
    const glm::vec3 roof = building.Footprint.Center();
    engine::RaycastHit hit;
    ASSERT_TRUE(_physics.Raycast(roof + glm::vec3(0, 500, 0), {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, building.Height, 1e-3f);
    EXPECT_EQ(hit.collider->GetGameObject().Layer(), game::LayerIndex(GameLayer::Building));

    // The same ray seen only by the ground layer passes through the building.
    ASSERT_TRUE(
        _physics.Raycast(roof + glm::vec3(0, 500, 0), {0, -1, 0}, hit, 1000.0f, LayerBit(GameLayer::Ground)));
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
    EXPECT_NEAR(hit.point.x, b.MaxX, 1e-3f);
}

TEST(GameLayers, DeadBodiesRestOnlyOnTheStaticWorldAndProjectilesIgnoreTriggers) {
    game::RegisterGameLayers();
    using engine::Physics;
    const int dead = game::LayerIndex(GameLayer::DeadCharacter);
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(dead, game::LayerIndex(GameLayer::Ground)));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(dead, game::LayerIndex(GameLayer::Building)));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(dead, game::LayerIndex(GameLayer::Character)));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(dead, game::LayerIndex(GameLayer::Car)));
    const int projectile = game::LayerIndex(GameLayer::Projectile);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(projectile, game::LayerIndex(GameLayer::Trigger)));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(projectile, game::LayerIndex(GameLayer::Character)));
    EXPECT_EQ(Physics::NameToLayer("Building"), game::LayerIndex(GameLayer::Building));
    Physics::ResetLayers();
}

}  // namespace
