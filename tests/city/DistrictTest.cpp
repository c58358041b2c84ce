/*
 * Builds small object trees in a world with the pedestrian mesh and checks the city components
 * that read those trees: traffic rings, walking areas and the districts that need both. The
 * fixture's helpers create and place the objects first and add the component last, because a ring
 * takes its waypoints at creation. Walking areas turn a grid of candidate positions into points on
 * the mesh, leaving out those an overlap query reports as occupied; the tests supply that query
 * from the city's buildings, from a hand-made region or from physics colliders. The last tests
 * cover the setup code that registers the baked meshes and lays out whole districts.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Navigation/NavigationSystem.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "Engine/Util/Random.h"
#include "Plugins/App/City/CityBuilder.h"
#include "Plugins/App/City/CityBuildingOverlap.h"
#include "Plugins/App/City/District.h"
#include "Plugins/App/City/PhysicsOverlapQuery.h"
#include "Plugins/App/City/TrafficSystem.h"
#include "Plugins/App/City/WalkingArea.h"
#include "Plugins/Validation/ComponentValidationErrors.h"
#include "city/Carriageway.h"
#include "city/SmallCity.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <set>

namespace {

using game::District;
using game::TrafficSystem;
using game::WalkingArea;

// A world whose navigation system has the small city's pedestrian mesh.
class CityWorldTest : public ::testing::Test {
protected:
    CityWorldTest() : _navigation(_world, game::CityNavAreas()) {
        // This switch is static and so shared by all worlds, which is why the destructor turns it
        // off again for the tests that follow.
        engine::World::SetRethrowExceptions(true);
        _navigation.AddMesh(citytest::Get().NewHumanoidMesh(), 8);
    }
    ~CityWorldTest() override { engine::World::SetRethrowExceptions(false); }

    TrafficSystem& Ring(std::initializer_list<glm::vec3> points) {
        // The waypoints become children in list order, and that order gives the endpoint indices.
        engine::GameObject& traffic = _world.CreateGameObject("Traffic");
        for (const glm::vec3& p : points) {
            _world.CreateGameObject("Waypoint", &traffic.GetTransform()).GetTransform().SetPosition(p);
        }
        return traffic.AddComponent<TrafficSystem>();
    }

    // District / Walking / Walking Area at the given place.
    WalkingArea& Area(glm::vec3 centre, glm::vec3 size, const game::IOverlapQuery* obstacles = nullptr) {
        // The district object sits two levels above the area, and its name is what DistrictName()
        // is expected to return, whatever part of the city the area covers.
        engine::GameObject& district = _world.CreateGameObject("Old Town");
        engine::GameObject& walking = _world.CreateGameObject("Walking", &district.GetTransform());
        engine::GameObject& area = _world.CreateGameObject("Walking Area", &walking.GetTransform());
        area.GetTransform().SetPosition(centre);
        return area.AddComponent<WalkingArea>(size, obstacles);
    }

    // Must stay declared before _navigation, which is constructed with a reference to it and has
    // to be destroyed first.
    engine::World _world;
    engine::NavigationSystem _navigation;
};

// Answers yes for boxes touching one region.
struct RegionObstacle final : game::IOverlapQuery {
    glm::vec3 min, max;
    bool OverlapsBox(glm::vec3 c, glm::vec3 h) const override {
        // Here c is the box centre and h its half size. The strict comparisons mean boxes that
        // only share an edge don't touch, and y is ignored, so the region blocks at every height.
        return c.x - h.x < max.x && min.x < c.x + h.x && c.z - h.z < max.z && min.z < c.z + h.z;
    }
};

TEST_F(CityWorldTest, TrafficRingWrapsAndFindsTheClosestEndpointEarliestFirst) {
    const glm::vec3 a{0, 0, 0}, b{10, 0, 0}, c{10, 0, 10};
    TrafficSystem& ring = Ring({a, b, c});
    EXPECT_EQ(ring.EndpointsCount(), 3);
    EXPECT_EQ(ring.GetEndpoints(), (std::vector<glm::vec3>{a, b, c}));
    // Indices past the end wrap round: with three endpoints, 3 gives the first and 4 the second.
    EXPECT_EQ(ring.GetEndpoint(3), a);
    EXPECT_EQ(ring.GetEndpoint(4), b);
    // The squared distances from (9, 0, 1) are 82 to a, 2 to b and 82 to c, so b at index 1 is
    // closest. In the two ties that follow, the lower index wins.
    EXPECT_EQ(ring.GetClosestPointIndex({9, 0, 1}), 1);
    EXPECT_EQ(ring.GetClosestPointIndex({5, 0, 0}), 0) << "a and b are equally near";
    EXPECT_EQ(ring.GetClosestPointIndex({10, 0, 5}), 1) << "b and c are equally near";
    // Wrapping works upwards only; a negative index is refused.
    EXPECT_THROW(ring.GetEndpoint(-1), engine::ArgumentOutOfRangeException);

    // Moving the waypoints later changes nothing: the ring was read when created.
    ring.GetTransform().GetChild(0).SetPosition({50, 0, 50});
    EXPECT_EQ(ring.GetEndpoint(0), a);

    EXPECT_EQ(Ring({b}).GetClosestPointIndex({-100, 0, 0}), 0);
    // A ring without waypoints can be created, but asking it for a point throws a different
    // exception from the one for a negative index.
    TrafficSystem& empty = Ring({});
    EXPECT_EQ(empty.EndpointsCount(), 0);
    EXPECT_THROW(empty.GetClosestPointIndex(a), engine::InvalidOperationException);
    EXPECT_THROW(empty.GetEndpoint(0), engine::InvalidOperationException);
}

TEST_F(CityWorldTest, WalkingAreaSamplesPavementPointsOnceEachAndNeverRoadNorCrossing) {
    const game::CityModel& city = citytest::Get().Model;
    // Without a crossing in the model, the claim that no point lies on one would hold trivially.
    ASSERT_GT(city.CountGround(game::CitySurface::Crossing), 0u);
    const game::CityBuildingOverlap buildings(city);
    const engine::NavAreas& areas = citytest::Get().Areas;
    // The destination mask must leave out the bits of both road and crossing. The same mask is
    // used below to test every sampled point.
    const std::uint32_t pavements = game::DestinationAreaMask(areas);
    EXPECT_EQ(pavements & engine::NavAreaBit(areas.NameToIndex(game::RoadAreaName)), 0u);
    EXPECT_EQ(pavements & engine::NavAreaBit(areas.NameToIndex(game::CrossingAreaName)), 0u);
    for (const game::CityDistrict& district : city.Districts) {
        SCOPED_TRACE(district.Name);
        WalkingArea& area = Area(district.WalkingAreaCenter, district.WalkingAreaSize, &buildings);
        EXPECT_EQ(area.DistrictName(), "Old Town");
        EXPECT_EQ(area.Center(), district.WalkingAreaCenter);
        ASSERT_GT(area.PointsCount(), 20);
        // Points are compared by their exact coordinates, so two grid positions that were moved to
        // the same mesh point show up as a failed insert.
        std::set<std::tuple<float, float, float>> seen;
        for (int i = 0; i < area.PointsCount(); ++i) {
            const glm::vec3 p = area.GetPoint(i);
            SCOPED_TRACE(testing::Message() << "point " << i << " at " << p.x << ", " << p.z);
            EXPECT_TRUE(seen.insert({p.x, p.y, p.z}).second) << "duplicate";
            // Points at the kerb lie on the edge the pavement shares with the road or a crossing:
            // what matters is that they are on a pavement polygon, not out in the carriageway.
            engine::NavMeshHit hit;
            // A radius of 1 cm with the pavement mask demands that the point already lies on
            // pavement, rather than merely near some.
            EXPECT_TRUE(citytest::Get().Humanoid->SamplePosition(p, hit, 0.01f, pavements));
            EXPECT_LT(citytest::DepthIntoCarriageway(city, p), 0.1f);
            for (const game::CityBuilding& b : city.Buildings)
                ASSERT_GT(b.Footprint.DistanceSquared(p.x, p.z), 0.0f);
        }
        // The count itself is the first invalid index; unlike ring endpoints, points don't wrap.
        EXPECT_THROW(area.GetPoint(area.PointsCount()), engine::ArgumentOutOfRangeException);
    }
}

TEST_F(CityWorldTest, WalkingAreaGridRulesOnAPavementStrip) {
    // Three grid points along the pavement, 5 m apart, at three heights each, clear of crossings.
    const game::CityModel& city = citytest::Get().Model;
    // Takes the first person point whose neighbours 5 m to either side along x are both off the
    // carriageway, so all three grid positions can be kept.
    const game::CityPoint* spot = nullptr;
    for (const game::CityPoint& p : city.Points) {
        const glm::vec3 step{5, 0, 0};
        if (p.Kind == game::CityPointKind::Person && !spot &&
            citytest::DepthIntoCarriageway(city, p.Position - step) == 0 &&
            citytest::DepthIntoCarriageway(city, p.Position + step) == 0)
            spot = &p;
    }
    ASSERT_NE(spot, nullptr);
    const glm::vec3 centre = spot->Position;
    // A size of 10 puts grid positions at -5, 0 and +5 along x and at the same offsets in height,
    // while zero depth leaves a single row. The nine candidates come down to three distinct
    // points.
    WalkingArea& open = Area(centre, {10, 10, 0});
    EXPECT_EQ(open.PointsCount(), 3) << "heights above and below land on the same mesh point";

    // Something standing on the middle grid point rules it out, whatever mesh is near.
    RegionObstacle obstacle;
    obstacle.min = centre + glm::vec3(-0.5f, 0, -0.5f);
    obstacle.max = centre + glm::vec3(0.5f, 0, 0.5f);
    WalkingArea& blocked = Area(centre, {10, 0, 0}, &obstacle);
    ASSERT_EQ(blocked.PointsCount(), 2);
    // The survivors belong to the offsets -5 and +5, in ascending x. Testing against 4 m leaves a
    // metre for the shift onto the mesh.
    EXPECT_LT(blocked.GetPoint(0).x, centre.x - 4.0f);
    EXPECT_GT(blocked.GetPoint(1).x, centre.x + 4.0f);

    // Random picks reach every index, the last one included.
    engine::Random::InitState(3);
    // The three points differ in x, so x alone tells them apart. The fixed seed makes the 200
    // picks the same in every run.
    std::set<float> picked;
    for (int i = 0; i < 200; ++i) picked.insert(open.GetRandomPoint().x);
    EXPECT_EQ(picked.size(), 3u);
}

TEST_F(CityWorldTest, AColliderStandingOnAGridPointRulesItOut) {
    engine::PhysicsWorld physics(_world);
    const game::PhysicsOverlapQuery colliders(physics);
    const glm::vec3 centre = citytest::Get().Model.PlayerStart().Position;
    engine::GameObject& post = _world.CreateGameObject("Post");
    post.GetTransform().SetPosition(centre + glm::vec3(0, 1, 0));
    // Centred 1 m up and 2 m tall, the post stands with its foot at the height of the start point.
    post.AddComponent<engine::BoxCollider>().SetSize({0.3f, 2.0f, 0.3f});
    // The query box has half size 1, so it spans heights 0.1 to 2.1 and meets the post. Moved 5 m
    // along x it covers 4 to 6, well past the post's edge at 0.15.
    EXPECT_TRUE(colliders.OverlapsBox(centre + glm::vec3(0, 1.1f, 0), {1, 1, 1}));
    EXPECT_FALSE(colliders.OverlapsBox(centre + glm::vec3(5, 1.1f, 0), {1, 1, 1}));
    WalkingArea& area = Area(centre, {10, 0, 0}, &colliders);
    // The same three-point strip as above, less the middle point where the post stands.
    EXPECT_EQ(area.PointsCount(), 2);
}

TEST_F(CityWorldTest, EmptyWalkingAreaHasNoPointToGive) {
    // At a height of 500 there is no mesh in reach, so the area is created without points and only
    // the request for one throws.
    WalkingArea& area = Area({0, 500, 0}, {0, 0, 0});
    EXPECT_EQ(area.PointsCount(), 0);
    EXPECT_THROW(area.GetRandomPoint(), engine::ArgumentOutOfRangeException);
}

TEST_F(CityWorldTest, DistrictRequiresItsTrafficSystemAndWalkingArea) {
    engine::GameObject& lonely = _world.CreateGameObject("Harbour");
    // The message is part of what is tested, so the exception is caught by hand; ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        lonely.AddComponent<District>();
        ADD_FAILURE() << "no traffic system";
    } catch (const game::ChildrenComponentValidationError& e) {
        EXPECT_STREQ(e.what(),
                     "Component of type TrafficSystem was not found in Harbour nor in its children.");
    }
    engine::GameObject& halfDone = _world.CreateGameObject("Midtown");
    // A traffic system without waypoints already satisfies the first requirement, which moves the
    // error on to the missing walking area.
    _world.CreateGameObject("Traffic", &halfDone.GetTransform()).AddComponent<TrafficSystem>();
    try {
        halfDone.AddComponent<District>();
        ADD_FAILURE() << "no walking area";
    } catch (const game::ChildrenComponentValidationError& e) {
        EXPECT_STREQ(e.what(), "Component of type WalkingArea was not found in Midtown nor in its children.");
    }
}

TEST(CityNavigationSetupTest, BakedMeshesJoinTheNavigationSystemInAgentTypeOrder) {
    engine::World world;
    engine::NavigationSystem navigation(world, game::CityNavAreas());
    game::AddCityNavMeshes(navigation, citytest::Get().Baked, 4);
    ASSERT_EQ(navigation.AgentTypeCount(), 2);
    EXPECT_EQ(navigation.AgentTypeId("Humanoid"), 0);
    EXPECT_EQ(navigation.AgentTypeId("Car"), 1);
    EXPECT_EQ(navigation.Agents(1).Capacity(), 4);
    engine::NavMeshHit hit;
    // The final argument, 1, is the car's agent type id, so this query checks that a lane waypoint
    // is found on the car mesh and not on the pedestrian one.
    const glm::vec3 lane = citytest::Get().Model.Districts[0].TrafficRing[1];
    EXPECT_TRUE(navigation.SamplePosition(lane, hit, 0.5f, engine::NavAllAreas, 1));
}

TEST_F(CityWorldTest, BuilderLaysOutEveryDistrictOfTheCity) {
    const game::CityModel& city = citytest::Get().Model;
    const game::CityBuildingOverlap buildings(city);
    engine::GameObject& root = game::BuildCityDistricts(_world, city, &buildings);
    std::vector<District*> districts;
    root.GetComponentsInChildren(districts);
    // Districts are then compared index by index, so the builder has to create them in the order
    // of the model's list.
    ASSERT_EQ(districts.size(), city.Districts.size());
    for (std::size_t i = 0; i < districts.size(); ++i) {
        const District& d = *districts[i];
        EXPECT_EQ(d.GetGameObject().Name(), city.Districts[i].Name);
        EXPECT_EQ(d.Position(), city.Districts[i].WalkingAreaCenter);
        const std::vector<glm::vec3> endpoints = d.TrafficSystem().GetEndpoints();
        ASSERT_EQ(endpoints.size(), city.Districts[i].TrafficRing.size());
        for (std::size_t k = 0; k < endpoints.size(); ++k) {
            // Waypoints may differ from the model by up to a tenth of a millimetre, whereas the
            // district's position above must match exactly.
            EXPECT_LT(glm::length(endpoints[k] - city.Districts[i].TrafficRing[k]), 1e-4f);
        }
        EXPECT_EQ(d.WalkingArea().DistrictName(), city.Districts[i].Name);
        EXPECT_EQ(d.WalkingArea().Size(), city.Districts[i].WalkingAreaSize);
        EXPECT_GT(d.WalkingArea().PointsCount(), 10);
    }
}

}  // namespace
