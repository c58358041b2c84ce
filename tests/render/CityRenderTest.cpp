#include "Engine/Platform/Window.h"
#include "Engine/Rendering/PngWriter.h"
#include "Engine/Rendering/Renderer.h"
#include "Plugins/App/City/Generation/CityGenerator.h"
#include "Plugins/App/City/Visuals/CityVisuals.h"
#include "XvfbDisplay.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdio>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace game {
namespace {

struct Rgb {
    float r, g, b;
};

Rgb PixelAt(const std::vector<std::uint8_t>& rgba, int width, glm::vec3 screen) {
    const std::size_t i =
        (std::size_t(std::lround(screen.y)) * std::size_t(width) + std::size_t(std::lround(screen.x))) * 4;
    return {float(rgba[i]), float(rgba[i + 1]), float(rgba[i + 2])};
}

// How far the pixel is from some brightness of `expected` (lighting scales a colour, it does
// not change its hue): per-channel distance to the best multiple of the colour.
float HueDistance(Rgb pixel, engine::Color expected) {
    const float er = expected.r * 255, eg = expected.g * 255, eb = expected.b * 255;
    const float k = (pixel.r * er + pixel.g * eg + pixel.b * eb) / (er * er + eg * eg + eb * eb);
    return std::max({std::abs(pixel.r - k * er), std::abs(pixel.g - k * eg), std::abs(pixel.b - k * eb)});
}

// Buildings whose left wall faces the road from its right-hand side, in the first 60 m.
std::vector<const CityBuilding*> BuildingsOnTheRight(const CityModel& city, const CityRoad& road) {
    std::vector<const CityBuilding*> facing;
    const float kerb = road.Start.x + road.Width * 0.5f;
    for (const CityBuilding& building : city.Buildings) {
        const CityRect& f = building.Footprint;
        if (f.MinX >= kerb && f.MinX <= kerb + 12.0f && f.MinZ >= road.Start.z + 5.0f &&
            f.MaxZ <= road.Start.z + 60.0f) {
            facing.push_back(&building);
        }
    }
    return facing;
}

// The camera stands over the start of the street running along +Z with the most buildings on
// its right, and looks along it, a little down.
struct StreetView {
    engine::CameraView view;
    const CityRoad* road = nullptr;
    std::vector<const CityBuilding*> buildings;
};

StreetView LookDownAStreet(const CityModel& city) {
    // Inner streets only: the outermost ones have open land on one side.
    float westmost = city.Bounds.MaxX, eastmost = city.Bounds.MinX;
    for (const CityRoad& road : city.Roads) {
        westmost = std::min(westmost, road.Start.x);
        eastmost = std::max(eastmost, road.Start.x);
    }
    StreetView street;
    for (const CityRoad& road : city.Roads) {
        if (road.Start.x != road.End.x || road.End.z <= road.Start.z) continue;
        if (road.Start.x == westmost || road.Start.x == eastmost) continue;
        std::vector<const CityBuilding*> buildings = BuildingsOnTheRight(city, road);
        if (buildings.size() > street.buildings.size()) {
            street.road = &road;
            street.buildings = std::move(buildings);
        }
    }
    if (street.road == nullptr) return street;
    street.view.position = street.road->Start + glm::vec3(0, 9, 0);
    street.view.rotation = glm::angleAxis(glm::radians(12.0f), glm::vec3(1, 0, 0));
    street.view.aspect = 1280.0f / 720.0f;
    return street;
}

TEST(CityRender, StreetShowsSkyRoadPavementAndBuildings) {
    const test::XvfbDisplay& display = test::XvfbDisplay::Shared();
    if (!display.Available()) GTEST_SKIP() << "no X server for the windowed test: " << display.Problem();

    const CityModel city = GenerateCity(CityParameters{});
    const CityPalette palette;
    engine::RenderList statics;
    BuildCityRenderList(city, palette, statics);

    engine::Window window(engine::WindowOptions{});
    ASSERT_EQ(window.Width(), 1280);
    ASSERT_EQ(window.Height(), 720);
    engine::Renderer renderer(window);
    const StreetView street = LookDownAStreet(city);
    ASSERT_NE(street.road, nullptr);
    ASSERT_FALSE(street.buildings.empty());

    std::vector<std::uint8_t> frame;
    int width = 0, height = 0;
    for (int i = 0; i < 3; ++i) {
        window.PumpEvents();
        renderer.BeginFrame(street.view);
        renderer.Submit(statics);
        renderer.EndFrame();
        renderer.ReadPixels(frame, width, height);
        window.Swap();
    }
    EXPECT_LE(renderer.LastFrame().drawCalls, 64) << "instancing keeps draws per mesh and material";

    // Per process: other checkouts may run this test at the same time.
    const std::string path = ::testing::TempDir() + "city-street-" + std::to_string(getpid()) + ".png";
    engine::WritePng(path, width, height, frame);
    std::vector<std::uint8_t> png = engine::ReadPng(path, width, height);
    ASSERT_EQ(png, frame);
    std::remove(path.c_str());

    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i < png.size(); i += 4 * 97) {
        colours.insert(std::uint32_t(png[i]) << 16 | std::uint32_t(png[i + 1]) << 8 | png[i + 2]);
    }
    EXPECT_GT(colours.size(), 100u) << "the image is not blank";

    const engine::CameraView& view = street.view;
    auto project = [&](glm::vec3 world) { return view.WorldToScreen(world, float(width), float(height)); };
    const float half = street.road->Width * 0.5f;
    const glm::vec3 start = street.road->Start;

    // Sky straight up the street at the top of the screen.
    const Rgb sky = PixelAt(png, width, {width / 2.0f, 4.0f, 0});
    EXPECT_GT(sky.b, sky.r + 30) << "sky is blue";
    EXPECT_LT(HueDistance(sky, palette.LaneMarking), 255.0f);

    // The asphalt of the right-hand lane, 20 m ahead.
    const glm::vec3 along{0, 0, 1};
    const glm::vec3 right{1, 0, 0};
    const glm::vec3 roadPoint = project(start + along * 20.0f + right * (half * 0.5f));
    EXPECT_LT(HueDistance(PixelAt(png, width, roadPoint), palette.Road), 12.0f)
        << "road at " << roadPoint.x << "," << roadPoint.y;
    // The pavement beside it.
    const glm::vec3 pavementPoint = project(start + along * 20.0f + right * (half + 2.8f));
    EXPECT_LT(HueDistance(PixelAt(png, width, pavementPoint), palette.Pavement), 14.0f)
        << "pavement at " << pavementPoint.x << "," << pavementPoint.y;

    // The walls of the buildings lining the street, between two window bands.
    int wallsSeen = 0;
    for (const CityBuilding* building : street.buildings) {
        const CityRect& f = building->Footprint;
        const glm::vec3 wall = project({f.MinX - 0.01f, 4.6f, f.Center().z});
        if (wall.z <= 0 || wall.x < 0 || wall.x >= width || wall.y < 0 || wall.y >= height) continue;
        const engine::Color facade =
            palette.Facades[std::size_t(building->ColourIndex) % palette.Facades.size()];
        EXPECT_LT(HueDistance(PixelAt(png, width, wall), facade), 16.0f)
            << "wall at " << wall.x << "," << wall.y;
        ++wallsSeen;
    }
    EXPECT_GE(wallsSeen, 1);
}

}  // namespace
}  // namespace game
