/*
 * Generates cities from parameters and checks the resulting model as plain data, without a world
 * or physics. Most tests share one city built from the default parameters, and look at its tiling,
 * its triangles, its traffic rings and its spawn points. Further tests read the parameters from
 * JSON, where absent fields keep their defaults and bad ones are refused by name. Generation has
 * to be repeatable from the seed, since tests compare separately generated cities with the shared
 * one.
 */
#include "Engine/Content/ContentError.h"
#include "Plugins/App/City/Generation/CityDescription.h"
#include "Plugins/App/City/Generation/CityGenerator.h"
#include "Plugins/App/City/Generation/CityGeometry.h"
#include "Plugins/App/City/Generation/CityParametersLoader.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <set>

namespace {

using namespace game;

// Built on first use and then shared by the tests, which saves generating it again; it is const so
// that no test can change it for the next.
const CityModel& DefaultCity() {
    static const CityModel city = GenerateCity(CityParameters{});
    return city;
}

// Rectangles that merely share an edge do not overlap. The slack of a millimetre keeps rounding
// along such an edge from counting as one.
bool Overlaps(const CityRect& a, const CityRect& b) {
    constexpr float Slack = 1e-3f;
    return a.MinX < b.MaxX - Slack && b.MinX < a.MaxX - Slack && a.MinZ < b.MaxZ - Slack &&
           b.MinZ < a.MaxZ - Slack;
}

// Returns the first patch holding the point, which also settles points on a shared edge, or null
// where there is no ground, as under a building.
const GroundPatch* GroundAt(const CityModel& city, glm::vec3 p) {
    for (const GroundPatch& g : city.Ground) {
        if (g.Area.Contains(p.x, p.z)) return &g;
    }
    return nullptr;
}

bool OnCarriageway(const CityModel& city, glm::vec3 p) {
    const GroundPatch* g = GroundAt(city, p);
    return g && (g->Surface == CitySurface::Road || g->Surface == CitySurface::Crossing);
}

TEST(CityGeneratorTest, SameSeedGivesTheSameCityAndAnotherSeedAnother) {
    const CityModel again = GenerateCity(CityParameters{});
    EXPECT_EQ(DescribeCity(again), DescribeCity(DefaultCity()));
    ASSERT_EQ(again.Buildings.size(), DefaultCity().Buildings.size());
    for (std::size_t i = 0; i < again.Buildings.size(); ++i) {
        EXPECT_EQ(again.Buildings[i].Height, DefaultCity().Buildings[i].Height);
        EXPECT_EQ(again.Buildings[i].ColourIndex, DefaultCity().Buildings[i].ColourIndex);
    }
    const CityGeometry a = BuildCityGeometry(again), b = BuildCityGeometry(DefaultCity());
    EXPECT_EQ(a.Vertices, b.Vertices);

    CityParameters other;
    other.Seed = 7;
    const CityModel different = GenerateCity(other);
    // A different number of buildings already proves the point. The loop is then skipped, which
    // also keeps the index valid for both lists.
    bool anyHeightDiffers = different.Buildings.size() != again.Buildings.size();
    for (std::size_t i = 0; !anyHeightDiffers && i < again.Buildings.size(); ++i) {
        anyHeightDiffers = different.Buildings[i].Height != again.Buildings[i].Height;
    }
    EXPECT_TRUE(anyHeightDiffers);
}

TEST(CityGeneratorTest, GroundAndBuildingsTileTheCityWithoutOverlap) {
    const CityModel& city = DefaultCity();
    double covered = 0.0;
    // Summed in double, since adding many small areas to a large float total would lose digits.
    for (const GroundPatch& g : city.Ground) covered += static_cast<double>(g.Area.Width()) * g.Area.Depth();
    for (const CityBuilding& b : city.Buildings)
        covered += static_cast<double>(b.Footprint.Width()) * b.Footprint.Depth();
    const double total = static_cast<double>(city.Bounds.Width()) * city.Bounds.Depth();
    EXPECT_NEAR(covered / total, 1.0, 1e-4) << "gaps or overlaps";
    // The area sum alone would miss a gap and an overlap of equal size, so each building is also
    // tested against each patch of ground.
    for (const CityBuilding& b : city.Buildings) {
        for (const GroundPatch& g : city.Ground)
            ASSERT_FALSE(Overlaps(b.Footprint, g.Area)) << "ground under a building";
        EXPECT_GE(b.Height, city.Parameters.MinBuildingHeight);
        EXPECT_LE(b.Height, city.Parameters.MaxBuildingHeight);
        EXPECT_GE(b.ColourIndex, 0);
        EXPECT_LT(b.ColourIndex, city.Parameters.BuildingColours);
    }
    // The counts fit a grid of 6 by 6 junctions: 6 * 5 stretches of road in each direction make
    // 60, and a crossing at both ends of each makes 120.
    EXPECT_EQ(city.Junctions.size(), 36u);
    EXPECT_EQ(city.Roads.size(), 60u);
    EXPECT_EQ(city.CountGround(CitySurface::Crossing), 120u);
    EXPECT_FALSE(city.Parks.empty());
    EXPECT_GT(city.Buildings.size(), 50u);
}

TEST(CityGeneratorTest, GeometryFacesOutwardsAndCarriesSurfaces) {
    const CityModel& city = DefaultCity();
    const CityGeometry geometry = BuildCityGeometry(city);
    ASSERT_EQ(geometry.Indices.size(), geometry.TriangleCount() * 3);
    // A ground rectangle takes two triangles. A building or prop is a box without a floor: four
    // walls and a roof, at two triangles each, make 10.
    EXPECT_EQ(geometry.TriangleCount(),
              city.Ground.size() * 2 + (city.Buildings.size() + city.Props.size()) * 10);
    for (std::size_t t = 0; t < geometry.TriangleCount(); ++t) {
        const glm::vec3 a = geometry.Vertices[geometry.Indices[t * 3]];
        const glm::vec3 b = geometry.Vertices[geometry.Indices[t * 3 + 1]];
        const glm::vec3 c = geometry.Vertices[geometry.Indices[t * 3 + 2]];
        // The order of the corners decides which way this points. It is not normalized, because
        // only its sign against another direction matters.
        const glm::vec3 normal = glm::cross(b - a, c - a);
        const glm::vec3 centre = (a + b + c) / 3.0f;
        if (geometry.Surfaces[t] != CitySurface::Building) {
            ASSERT_GT(normal.y, 0.0f);
            // Exact comparison: ground vertices are expected at zero itself, not merely close to
            // it.
            ASSERT_EQ(centre.y, 0.0f);
            continue;
        }
        // Walls and roofs point away from the middle of their building, or of the lamp post or
        // tree whose foot they box in.
        const auto owner =
            std::find_if(city.Buildings.begin(), city.Buildings.end(), [&](const CityBuilding& bld) {
                // Walls stand on the footprint's border, where rounding may put the centre just
                // outside. A squared distance of 1e-6 allows for 1 mm.
                return bld.Footprint.DistanceSquared(centre.x, centre.z) < 1e-6f;
            });
        glm::vec3 middle;
        if (owner != city.Buildings.end()) {
            middle = owner->Footprint.Center() + glm::vec3(0, owner->Height * 0.5f, 0);
        } else {
            const auto prop = std::find_if(city.Props.begin(), city.Props.end(), [&](const CityProp& p) {
                return glm::distance(glm::vec2(p.Position.x, p.Position.z), glm::vec2(centre.x, centre.z)) <
                       0.5f;
            });
            ASSERT_NE(prop, city.Props.end()) << "a wall of nothing at " << centre.x << ", " << centre.z;
            // For a wall the height of this point makes no difference, as the wall's normal is
            // horizontal. For the top it only has to lie below it.
            middle = prop->Position + glm::vec3(0, 1.25f, 0);
        }
        ASSERT_GT(glm::dot(normal, centre - middle), 0.0f);
    }
}

TEST(CityGeneratorTest, DistrictsHaveClosedRightHandTrafficRingsAndWalkingAreas) {
    const CityModel& city = DefaultCity();
    ASSERT_EQ(city.Districts.size(), 4u);
    std::set<std::string> names;
    for (const CityDistrict& d : city.Districts) {
        names.insert(d.Name);
        EXPECT_EQ(d.WalkingAreaSize, glm::vec3(d.Bounds.Width(), 0.0f, d.Bounds.Depth()));
        EXPECT_EQ(d.WalkingAreaCenter, d.Bounds.Center());
        // An exact lower bound on the points matters less than having enough of them to go round
        // the district; the spacing is checked below.
        ASSERT_GE(d.TrafficRing.size(), 8u);
        glm::vec3 turn(0.0f);
        for (std::size_t i = 0; i < d.TrafficRing.size(); ++i) {
            // The modulo joins the last point to the first, so the closing stretch is checked like
            // the others.
            const glm::vec3 a = d.TrafficRing[i], b = d.TrafficRing[(i + 1) % d.TrafficRing.size()];
            EXPECT_LE(glm::length(b - a), city.Parameters.WaypointSpacing * 1.5f) << d.Name << " " << i;
            // Samples the stretch in tenths, so a ring cutting a corner across a block is caught
            // between its points. Rounding may leave out t = 1, but that point is checked as the
            // start of the next stretch.
            for (float t = 0.0f; t <= 1.0f; t += 0.1f)
                ASSERT_TRUE(OnCarriageway(city, a + (b - a) * t)) << d.Name;
            // Sum of turns: its sign says which way round the ring runs.
            const glm::vec3 c = d.TrafficRing[(i + 2) % d.TrafficRing.size()];
            // Straight stretches add nothing. A right turn from +Z to +X gives a positive y, so
            // the negative sum required below means a ring running to the left, counterclockwise
            // seen from above.
            turn += glm::cross(b - a, c - b);
        }
        // Every ring turns the same way round its district, so lanes are consistent.
        EXPECT_LT(turn.y, 0.0f) << d.Name;
    }
    // A set drops duplicates, so four entries mean that no two districts share a name.
    EXPECT_EQ(names.size(), 4u);
}

TEST(CityGeneratorTest, PointsOfEachKindSitWhereTheyBelong) {
    const CityModel& city = DefaultCity();
    const CityParameters& p = city.Parameters;
    EXPECT_EQ(city.CountPoints(CityPointKind::PlayerStart), 1u);
    EXPECT_GT(city.CountPoints(CityPointKind::Person), 100u);
    EXPECT_GT(city.CountPoints(CityPointKind::Vehicle), 50u);
    // Counted per district, so that a surplus in one cannot hide a shortage in another.
    std::vector<int> police(city.Districts.size()), missions(city.Districts.size()),
        pickups(city.Districts.size());
    for (const CityPoint& point : city.Points) {
        ASSERT_GE(point.District, 0);
        ASSERT_LT(point.District, static_cast<int>(city.Districts.size()));
        const GroundPatch* ground = GroundAt(city, point.Position);
        // Stops the test here, because the pointer is dereferenced below.
        ASSERT_NE(ground, nullptr);
        EXPECT_EQ(point.Position.y, 0.0f);
        switch (point.Kind) {
            case CityPointKind::Vehicle:
            case CityPointKind::Police: {
                EXPECT_EQ(ground->Surface, CitySurface::Road);
                // Facing along its road: the point a few metres ahead is still road.
                const float yaw = glm::radians(point.Yaw);
                // A yaw of 0 looks along +Z and 90 along +X, hence sine for x and cosine for z.
                const glm::vec3 ahead = point.Position + 4.0f * glm::vec3(std::sin(yaw), 0.0f, std::cos(yaw));
                EXPECT_TRUE(OnCarriageway(city, ahead));
                if (point.Kind == CityPointKind::Police) ++police[static_cast<std::size_t>(point.District)];
                break;
            }
            // The remaining kinds belong to people on foot: they stay off the road surface and
            // keep their clearance from each building. Both sides of the comparison are squared,
            // which avoids a root.
            default:
                EXPECT_NE(ground->Surface, CitySurface::Road);
                for (const CityBuilding& b : city.Buildings) {
                    ASSERT_GE(b.Footprint.DistanceSquared(point.Position.x, point.Position.z),
                              p.PersonSpawnClearance * p.PersonSpawnClearance);
                }
                if (point.Kind == CityPointKind::Mission)
                    ++missions[static_cast<std::size_t>(point.District)];
                if (point.Kind == CityPointKind::Pickup) ++pickups[static_cast<std::size_t>(point.District)];
        }
        // In its district, or on the outer half of the district's bounding road.
        const float halfRoad = p.RoadWidth() * 0.5f;
        // The distance is zero inside the bounds. Points on a bounding road may lie outside them
        // by up to half the road's width.
        EXPECT_LE(city.Districts[static_cast<std::size_t>(point.District)].Bounds.DistanceSquared(
                      point.Position.x, point.Position.z),
                  halfRoad * halfRoad);
    }
    for (std::size_t d = 0; d < city.Districts.size(); ++d) {
        EXPECT_EQ(police[d], p.PoliceSpawnsPerDistrict);
        EXPECT_EQ(missions[d], p.MissionPointsPerDistrict);
        EXPECT_EQ(pickups[d], p.PickupsPerDistrict);
    }
}

TEST(CityParametersTest, ShippedFileHoldsTheDefaultsAndFieldsOverride) {
    const CityParameters shipped = LoadCityParameters(std::string(MM_CONTENT_DIR) + "/city.json");
    // Compares the cities the two sets of parameters produce, through their descriptions, rather
    // than the parameters one by one.
    EXPECT_EQ(DescribeCity(GenerateCity(shipped)), DescribeCity(DefaultCity()));

    // Overrides four fields; the lane width below stands for those that are left out. A park share
    // of 0 has to give a city without parks.
    const CityParameters small =
        ParseCityParameters(R"({"BlocksX": 2, "BlocksZ": 3, "Seed": 99, "ParkShare": 0})");
    EXPECT_EQ(small.BlocksX, 2);
    EXPECT_EQ(small.BlocksZ, 3);
    EXPECT_EQ(small.Seed, 99u);
    EXPECT_EQ(small.LaneWidth, CityParameters{}.LaneWidth);
    EXPECT_TRUE(GenerateCity(small).Parks.empty());
}

TEST(CityParametersTest, BadContentIsRefusedNamingTheField) {
    struct Case {
        const char* json;
        const char* mentions;
    };
    // Covers an unknown key, wrong types, values out of range and broken JSON. The last two have
    // no field to blame, so the message must name city.json, although the call passes no file
    // name.
    for (const Case& c : {Case{R"({"Blocks": 2})", "Blocks"}, Case{R"({"BlocksX": "two"})", "BlocksX"},
                          Case{R"({"BlocksX": 0})", "BlocksX"}, Case{R"({"DistrictsX": 9})", "DistrictsX"},
                          Case{R"({"BlockSize": 8})", "BlockSize"},
                          Case{R"({"ParkShare": 1.5})", "ParkShare"}, Case{R"({"Seed": -1})", "Seed"},
                          Case{R"([1, 2])", "city.json"}, Case{R"({"BlocksX": )", "city.json"}}) {
        try {
            ParseCityParameters(c.json);
            ADD_FAILURE() << c.json;
        } catch (const engine::ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
    // A file that cannot be opened has to raise the same exception type as bad content, so callers
    // need a single handler.
    EXPECT_THROW(LoadCityParameters("/nonexistent/city.json"), engine::ContentError);
}

TEST(CityDescriptionTest, NamesCountsAndDistricts) {
    const std::string text = DescribeCity(DefaultCity());
    // The quotes and colons are part of the search, so a name has to appear as a complete JSON
    // string. With four districts, 16 police points come to four in each.
    for (const std::string& expected :
         {std::string("\"buildings\":") + std::to_string(DefaultCity().Buildings.size()),
          std::string("\"Downtown\""), std::string("\"Harbour\""), std::string("\"playerStart\""),
          std::string("\"police\":16")}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    }
}

}  // namespace
