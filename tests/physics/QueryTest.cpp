/*
 * Checks ray, sphere and box casts and overlap queries against a small fixed scene whose geometry
 * gives the expected distances by hand. The fixture is built anew for each test, and some tests
 * add their own bodies or a mesh to it. Queries write into a hit or a caller's buffer, and the
 * cases cover layer masks, trigger filtering, an ignored body, full buffers and degenerate input.
 * Only the ignored-body test takes a physics step; the others expect queries to see colliders as
 * soon as they are created or switched off.
 */
#include "physics/PhysicsFixture.h"

#include "Engine/Core/Errors.h"

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <optional>

using namespace engine;
using physics_test::PhysicsTest;

namespace {

constexpr int kWallLayer = 8;

// Ground, a wall box on its own layer, a ball with a body, and a trigger volume.
class QueryTest : public PhysicsTest {
protected:
    // The numbers in the tests rest on this layout. The ground's surface is y = 0, the wall fills
    // x -2..2, y 0..2, z 4.5..5.5, the ball has radius 0.5 around (3, 1, 0), and the zone fills x
    // -4..-2, y 0..2, z -1..1.
    QueryTest() {
        ground = &Ground();
        wall = &Box("Wall", {0, 1, 5}, {4, 2, 1});
        wall->GetGameObject().SetLayer(kWallLayer);
        ball = &Make("Ball", {3, 1, 0}).AddComponent<SphereCollider>();
        ballBody = &ball->GetGameObject().AddComponent<Rigidbody>();
        ballBody->SetIsKinematic(true);
        zone = &Box("Zone", {-3, 1, 0}, {2, 2, 2});
        zone->SetIsTrigger(true);
    }

    BoxCollider* ground;
    BoxCollider* wall;
    SphereCollider* ball;
    Rigidbody* ballBody;
    BoxCollider* zone;
};

TEST_F(QueryTest, RaycastReportsTheNearestColliderItsBodyAndTheSurface) {
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({3, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, ball);
    EXPECT_EQ(hit.rigidbody, ballBody);
    // The top of the ball is at y = 1 + 0.5, so a ray from y = 10 travels 8.5.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // A static collider has no body.
    ASSERT_TRUE(physics.Raycast({10, 10, 0}, {0, -2, 0}, hit));
    EXPECT_EQ(hit.collider, ground);
    EXPECT_EQ(hit.rigidbody, nullptr);
}

TEST_F(QueryTest, RaycastCases) {
    struct Case {
        const char* name;
        glm::vec3 origin;
        glm::vec3 direction;
        float maxDistance;
        std::uint32_t mask;
        bool hitTriggers;
        const char* expected;  // null: no hit
    };
    const std::uint32_t notWall = ~(1u << kWallLayer);
    // The wall's top is 8 below the origin at y = 10, so a ray of 7.5 ends at y = 2.5, short of
    // it. The ray that starts in the ball runs along x = 3, past the wall's edge at x = 2, so any
    // hit there could only be the ball itself.
    const Case cases[] = {
        {"down onto the wall", {0, 10, 5}, {0, -1, 0}, 100, Physics::kAllLayers, true, "Wall"},
        {"the wall's layer masked out", {0, 10, 5}, {0, -1, 0}, 100, notWall, true, "Ground"},
        {"triggers are hit by default", {-3, 10, 0}, {0, -1, 0}, 100, Physics::kAllLayers, true, "Zone"},
        {"triggers skipped when asked", {-3, 10, 0}, {0, -1, 0}, 100, Physics::kAllLayers, false, "Ground"},
        {"starting inside the wall ignores it",
         {0, 1, 5},
         {0, -1, 0},
         100,
         Physics::kAllLayers,
         true,
         "Ground"},
        {"starting inside the ball ignores it",
         {3, 1, 0},
         {0, 0, 1},
         100,
         Physics::kAllLayers,
         true,
         nullptr},
        {"too short", {0, 10, 5}, {0, -1, 0}, 7.5f, Physics::kAllLayers, true, nullptr},
        {"zero length", {0, 10, 5}, {0, -1, 0}, 0, Physics::kAllLayers, true, nullptr},
        {"zero direction", {0, 10, 5}, {0, 0, 0}, 100, Physics::kAllLayers, true, nullptr},
        {"unnormalised direction", {0, 10, 5}, {0, -5, 0}, 100, Physics::kAllLayers, true, "Wall"},
        {"empty mask", {0, 10, 5}, {0, -1, 0}, 100, 0u, true, nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        const bool found = physics.Raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.hitTriggers);
        if (!c.expected) {
            EXPECT_FALSE(found) << c.name;
            continue;
        }
        // Must be an ASSERT, because the next line dereferences the collider, which a miss need
        // not have set. A failure here also ends the loop, so later cases don't run.
        ASSERT_TRUE(found) << c.name;
        EXPECT_EQ(hit.collider->Name(), c.expected) << c.name;
    }
}

TEST_F(QueryTest, RaycastPassesThroughTheIgnoredBodyOnly) {
    // A chassis of two boxes above the ground; a ray from its inside down, as a wheel casts it.
    Rigidbody& chassis = BodyBox("Chassis", {10, 2, 0}, {2, 1, 4});
    // Kinematic, so gravity can't move the chassis during the step and spoil the heights used
    // below.
    chassis.SetIsKinematic(true);
    auto& lower = Make("Lower", {10, 1.25f, 0}, &chassis.GetTransform()).AddComponent<BoxCollider>();
    lower.SetSize({2, 0.5f, 4});
    Step();
    RaycastHit hit;
    // The ray starts inside the chassis box (y 1.5..2.5) and so ignores it, but still meets the
    // lower box of the same body at y = 1.5. Starting inside one collider doesn't exempt its
    // siblings; only passing the body does.
    ASSERT_TRUE(physics.Raycast({10, 2, 0}, {0, -1, 0}, hit, 10.0f, Physics::kAllLayers, false));
    EXPECT_EQ(hit.collider, &lower);
    ASSERT_TRUE(physics.Raycast({10, 2, 0}, {0, -1, 0}, hit, 10.0f, Physics::kAllLayers, false, &chassis));
    EXPECT_EQ(hit.collider, ground);
    EXPECT_NEAR(hit.distance, 2.0f, 1e-3f);
    // Another body is still hit.
    ASSERT_TRUE(physics.Raycast({3, 10, 0}, {0, -1, 0}, hit, 100.0f, Physics::kAllLayers, true, &chassis));
    EXPECT_EQ(hit.collider, ball);
}

TEST_F(QueryTest, RaycastAllSortsByDistanceAndKeepsTheNearestWhenTheBufferIsFull) {
    // Along +X at y = 1 through the zone (-4..-2) and the ball (2.5..3.5).
    std::array<RaycastHit, 4> hits;
    ASSERT_EQ(physics.RaycastAll({-10, 1, 0}, {1, 0, 0}, hits), 2);
    EXPECT_EQ(hits[0].collider, zone);
    EXPECT_NEAR(hits[0].distance, 6.0f, 1e-3f);
    EXPECT_EQ(hits[1].collider, ball);
    EXPECT_NEAR(hits[1].distance, 12.5f, 1e-3f);

    std::array<RaycastHit, 1> one;
    // From x = 10 going back, the ball is 6.5 away and the zone 12. With room for one hit the
    // count is 1, the number written rather than the number met, and the nearer one is kept.
    ASSERT_EQ(physics.RaycastAll({10, 1, 0}, {-1, 0, 0}, one), 1);
    EXPECT_EQ(one[0].collider, ball);
    EXPECT_EQ(physics.RaycastAll({-10, 1, 0}, {1, 0, 0}, hits, 100, Physics::kAllLayers, false), 1);
}

TEST_F(QueryTest, SphereCastStopsAtTheSurfaceAndIgnoresWhatItStartsIn) {
    RaycastHit hit;
    ASSERT_TRUE(physics.SphereCast({3, 10, 0}, 0.25f, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, ball);
    // The distance is how far the sphere's centre moves: it stops at y = 1.5 + 0.25 = 1.75, which
    // is 8.25 below the start. The hit point lies on the ball's surface instead, at y = 1.5.
    EXPECT_NEAR(hit.distance, 8.25f, 1e-2f);
    EXPECT_NEAR(hit.point.y, 1.5f, 1e-2f);
    // Starting inside the wall, the cast goes on to the ground.
    ASSERT_TRUE(physics.SphereCast({0, 1, 5}, 0.25f, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, ground);
    EXPECT_NEAR(hit.distance, 0.75f, 1e-2f);
    // A sphere resting on the ground does not report it.
    EXPECT_FALSE(physics.SphereCast({10, 0.25f, 0}, 0.25f, {0, -1, 0}, hit, 1.0f));
    // A zero direction or zero length is an ordinary miss, while a zero radius is a caller's error
    // and throws.
    EXPECT_FALSE(physics.SphereCast({3, 10, 0}, 0.25f, {0, 0, 0}, hit));
    EXPECT_FALSE(physics.SphereCast({3, 10, 0}, 0.25f, {0, -1, 0}, hit, 0.0f));
    EXPECT_THROW(physics.SphereCast({3, 10, 0}, 0.0f, {0, -1, 0}, hit), ArgumentOutOfRangeException);

    std::array<RaycastHit, 4> hits;
    // At y = 1 with radius 0.3 the sweep stays between y = 0.7 and 1.3, clear of the ground, and
    // meets the zone and the ball. Both are on layer 0, so masking that layer out leaves nothing.
    EXPECT_EQ(physics.SphereCastAll({-10, 1, 0}, 0.3f, {1, 0, 0}, hits, 20.0f), 2);
    EXPECT_EQ(physics.SphereCastAll({-10, 1, 0}, 0.3f, {1, 0, 0}, hits, 20.0f, ~(1u << 0)), 0);
}

TEST_F(QueryTest, BoxCastTakesTheOrientationIntoAccount) {
    // A long thin box swept down next to the wall misses it unless turned towards it.
    RaycastHit hit;
    // Unturned, the box covers z 1.9..2.1 and passes in front of the wall, which begins at z =
    // 4.5. Turned a quarter about Y it covers z -1..5 and lands on the wall's top at y = 2 with
    // its centre at 2.1, hence 7.9.
    const glm::vec3 halfExtents(3.0f, 0.1f, 0.1f);
    ASSERT_TRUE(physics.BoxCast({0, 10, 2}, halfExtents, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, ground);
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    ASSERT_TRUE(physics.BoxCast({0, 10, 2}, halfExtents, {0, -1, 0}, hit, turned));
    EXPECT_EQ(hit.collider, wall);
    EXPECT_NEAR(hit.distance, 7.9f, 1e-2f);

    std::array<RaycastHit, 8> hits;
    // The identity rotation is spelled out only because the maximum distance comes after it in the
    // argument list.
    EXPECT_EQ(
        physics.BoxCastAll({-10, 1, 0}, {0.2f, 0.2f, 0.2f}, {1, 0, 0}, hits, glm::quat(1, 0, 0, 0), 20.0f),
        2);
}

TEST_F(QueryTest, OverlapsReportCollidersTheyAreInsideOfAndTruncate) {
    std::array<Collider*, 8> results{};
    // A small sphere wholly inside the wall still overlaps it.
    ASSERT_EQ(physics.OverlapSphere({0, 1, 5}, 0.1f, results), 1);
    EXPECT_EQ(results[0], wall);
    EXPECT_EQ(physics.OverlapSphere({0, 1, 5}, 0.1f, results, ~(1u << kWallLayer)), 0);
    // Large enough to reach everything.
    EXPECT_EQ(physics.OverlapSphere({0, 1, 0}, 10.0f, results), 4);
    EXPECT_EQ(physics.OverlapSphere({0, 1, 0}, 10.0f, results, Physics::kAllLayers, false), 3);
    std::array<Collider*, 2> two{};
    // Which two of the four colliders are kept is left open; they only have to be different ones.
    EXPECT_EQ(physics.OverlapSphere({0, 1, 0}, 10.0f, two), 2);
    EXPECT_NE(two[0], two[1]);
    EXPECT_EQ(physics.OverlapSphere({0, 20, 0}, 1.0f, results), 0);
}

TEST_F(QueryTest, OverlapBoxIsOriented) {
    std::array<Collider*, 4> results{};
    // A thin box between the ball and the zone, long along Z: misses both unless turned along X.
    const glm::vec3 halfExtents(0.1f, 0.1f, 3.0f);
    // The box covers x -0.1..0.1, between the zone's edge at -2 and the ball's at 2.5. Turned, it
    // covers x -3..3 and reaches both.
    EXPECT_EQ(physics.OverlapBox({0, 1, 0}, halfExtents, results), 0);
    const glm::quat turned = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    ASSERT_EQ(physics.OverlapBox({0, 1, 0}, halfExtents, results, turned), 2);
    // Unlike cast hits, overlap results have no promised order, so either one is accepted.
    const bool found =
        (results[0] == ball && results[1] == zone) || (results[0] == zone && results[1] == ball);
    EXPECT_TRUE(found);
}

TEST_F(QueryTest, CompoundChildrenAreReportedAsTheirOwnColliders) {
    // A body whose colliders sit on child objects: hits name the child collider and the parent body.
    GameObject& car = Make("Car", {0, 1, -10});
    auto& carBody = car.AddComponent<Rigidbody>();
    carBody.SetIsKinematic(true);
    auto& front = Make("Front", {0, 1, -9}, &car.GetTransform()).AddComponent<BoxCollider>();
    auto& back = Make("Back", {0, 1, -11}, &car.GetTransform()).AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({0, 10, -9}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &front);
    EXPECT_EQ(hit.rigidbody, &carBody);
    ASSERT_TRUE(physics.SphereCast({0, 10, -11}, 0.2f, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &back);
    std::array<Collider*, 4> results{};
    ASSERT_EQ(physics.OverlapSphere({0, 1, -11}, 0.2f, results), 1);
    EXPECT_EQ(results[0], &back);
    EXPECT_EQ(back.AttachedRigidbody(), &carBody);
    // Switching a child off removes it from the body.
    back.SetEnabled(false);
    // No step runs in between, so the change has to reach queries at once.
    EXPECT_EQ(physics.OverlapSphere({0, 1, -11}, 0.2f, results), 0);
    ASSERT_TRUE(physics.Raycast({0, 10, -9}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &front);
}

TEST_F(QueryTest, MeshColliderIsHitFromTheFrontOnly) {
    auto& mesh = Make("Ramp", {20, 0, 20}).AddComponent<MeshCollider>();
    // One quad at y = 2 whose triangles face up.
    mesh.SetMesh({{-1, 2, -1}, {1, 2, -1}, {1, 2, 1}, {-1, 2, 1}}, {0, 2, 1, 0, 3, 2});
    RaycastHit hit;
    ASSERT_TRUE(physics.Raycast({20, 10, 20}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, &mesh);
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
    // From y = 1 going up, the ray meets only the back of the quad and passes through.
    EXPECT_FALSE(physics.Raycast({20, 1, 20}, {0, 1, 0}, hit));
    std::array<Collider*, 4> results{};
    EXPECT_EQ(physics.OverlapSphere({20, 2, 20}, 0.5f, results), 1);
    // A bad mesh is refused and the old one stays.
    EXPECT_THROW(mesh.SetMesh({{0, 0, 0}}, {0, 0}), ArgumentException);
    EXPECT_THROW(mesh.SetMesh({{0, 0, 0}}, {0, 0, 1}), ArgumentOutOfRangeException);
    EXPECT_TRUE(physics.Raycast({20, 10, 20}, {0, -1, 0}, hit));
}

}  // namespace
