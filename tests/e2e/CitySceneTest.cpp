/*
 * Checks the loaded game scene against a second model of the city, generated here from the same
 * city.json. Districts and point markers are looked up in the world and compared with that model
 * by index, so both sides must list them in the same order. The navigation checks look at the
 * state straight after loading, before a frame has run, and again once the scene has been loaded a
 * second time.
 */
#include "city/Carriageway.h"
#include "e2e/GameFixture.h"

#include "Plugins/App/City/CityNavMeshes.h"
#include "Plugins/App/City/CityNavigation.h"
#include "Plugins/App/City/CityPoints.h"
#include "Plugins/App/City/District.h"
#include "Plugins/App/City/Generation/CityGenerator.h"
#include "Plugins/App/City/Generation/CityParametersLoader.h"
#include "Plugins/App/City/TrafficSystem.h"
#include "Plugins/App/City/WalkingArea.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Navigation/NavigationSystem.h"

#include <vector>

namespace {

// The running game scene against the city the content generates.
class CitySceneTest : public GameFixture {
protected:
    // Pairs the i-th Marker found in the world with the i-th city point of its kind, so order
    // matters as well as number. A failed ASSERT leaves only this helper: the calling test still
    // goes on to its next kind.
    template <typename Marker>
    void ExpectPointsOfKind() {
        SCOPED_TRACE(static_cast<int>(Marker::Kind));
        std::vector<const game::CityPoint*> expected;
        for (const game::CityPoint& point : city.Points)
            if (point.Kind == Marker::Kind) expected.push_back(&point);
        std::vector<Marker*> markers;
        world.FindObjectsOfType(markers);
        ASSERT_EQ(markers.size(), expected.size());
        // Two empty lists would agree in size and skip the loop, so a kind without points has to
        // fail here.
        ASSERT_FALSE(markers.empty());
        for (std::size_t i = 0; i < markers.size(); ++i) {
            EXPECT_LT(glm::distance(markers[i]->GetTransform().Position(), expected[i]->Position), 1e-3f);
            EXPECT_EQ(markers[i]->District(), expected[i]->District);
        }
    }

    // Initialised after the base fixture, whose constructor has already loaded the content and the
    // scene.
    const game::CityModel city =
        game::GenerateCity(game::LoadCityParameters(content.contentDir / "city.json"));
};

TEST_F(CitySceneTest, DistrictsHoldTheirTrafficRingsAndPavementOnlyWalkingAreas) {
    std::vector<game::District*> districts;
    world.FindObjectsOfType(districts);
    ASSERT_EQ(districts.size(), city.Districts.size());
    int destinations = 0;
    for (std::size_t i = 0; i < districts.size(); ++i) {
        const game::District& district = *districts[i];
        SCOPED_TRACE(city.Districts[i].Name);
        EXPECT_EQ(district.GetGameObject().Name(), city.Districts[i].Name);
        EXPECT_EQ(district.TrafficSystem().EndpointsCount(),
                  static_cast<int>(city.Districts[i].TrafficRing.size()));
        const game::WalkingArea& area = district.WalkingArea();
        ASSERT_GT(area.PointsCount(), 50);
        for (int k = 0; k < area.PointsCount(); ++k) {
            const glm::vec3 p = area.GetPoint(k);
            EXPECT_LT(citytest::DepthIntoCarriageway(city, p), 0.1f)
                << "point " << k << " at " << p.x << ", " << p.z;
        }
        // At the least allowed 51 points each, ten districts would give 510 and pass the total
        // below; fewer districts need larger areas.
        destinations += area.PointsCount();
    }
    std::vector<game::TrafficSystem*> rings;
    std::vector<game::WalkingArea*> areas;
    world.FindObjectsOfType(rings);
    world.FindObjectsOfType(areas);
    // The loop reached rings and areas through their districts; counting them across the world
    // also catches extras.
    EXPECT_EQ(rings.size(), districts.size());
    EXPECT_EQ(areas.size(), districts.size());
    EXPECT_GT(destinations, 500);
}

TEST_F(CitySceneTest, NavigationMeshesForPeopleAndCarsAreReadyBeforeTheFirstFrame) {
    ASSERT_EQ(world.GetTime().FrameCount(), 0);
    std::vector<game::CityNavMeshes*> meshes;
    world.FindObjectsOfType(meshes);
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes.front()->AgentTypeCount(), 2);
    const engine::NavigationSystem& navigation = runtime.Navigation();
    ASSERT_EQ(navigation.AgentTypeCount(), 2);
    EXPECT_EQ(navigation.AgentTypeId("Humanoid"), 0);
    EXPECT_EQ(navigation.AgentTypeId("Car"), 1);
    engine::NavMeshHit hit;
    // The last argument is the agent type, as in the ids checked above: 0 for people here, 1 for
    // cars below.
    EXPECT_TRUE(navigation.SamplePosition(city.PlayerStart().Position, hit, 0.5f,
                                          game::DestinationAreaMask(navigation.Areas()), 0));
    EXPECT_TRUE(
        navigation.SamplePosition(city.Districts[0].TrafficRing[0], hit, 0.5f, engine::NavAllAreas, 1));
    EXPECT_FALSE(runtime.SceneReadyMs().has_value()) << "no frame of play yet";
    Frames(1);
    ASSERT_TRUE(runtime.SceneReadyMs().has_value());
    EXPECT_GT(*runtime.SceneReadyMs(), 0.0);
}

TEST_F(CitySceneTest, EveryPointOfTheCityIsASceneObjectOfItsKind) {
    ExpectPointsOfKind<game::PersonPoint>();
    ExpectPointsOfKind<game::VehiclePoint>();
    ExpectPointsOfKind<game::PolicePoint>();
    ExpectPointsOfKind<game::MissionPoint>();
    ExpectPointsOfKind<game::PickupPoint>();
    ExpectPointsOfKind<game::StartPoint>();
    const game::StartPoint* start = world.FindObjectOfType<game::StartPoint>();
    ASSERT_NE(start, nullptr);
    // For unit vectors, a dot product of 0.999 allows about 2.6 degrees between the two
    // directions.
    EXPECT_GT(glm::dot(start->GetTransform().Forward(), scene.player->GetTransform().Forward()), 0.999f);
}

// Loading the game again (as a menu would) brings a fresh city into an emptied navigation system.
TEST_F(CitySceneTest, ReloadingTheSceneReplacesItsMeshesAndDistricts) {
    Frames(2);
    // The fixture's scene member was copied after the first load and is not renewed, so the checks
    // below go through world and runtime instead.
    runtime.LoadSceneNow(game::GameRuntime::kGameScene);
    ASSERT_EQ(runtime.Navigation().AgentTypeCount(), 2);
    std::vector<game::District*> districts;
    std::vector<game::CityNavMeshes*> meshes;
    world.FindObjectsOfType(districts);
    world.FindObjectsOfType(meshes);
    EXPECT_EQ(districts.size(), city.Districts.size());
    EXPECT_EQ(meshes.size(), 1u);
    EXPECT_GT(districts.front()->WalkingArea().PointsCount(), 50);
    // The fixture makes the world rethrow exceptions, so one thrown while the new city runs fails
    // the test.
    Frames(2);
}

}  // namespace
