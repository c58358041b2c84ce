/*
 * Renders the game in a real window and judges the picture itself, not just the game state. The
 * player is put in the driver's seat of the first parked car, ninety frames are run, and each is
 * read back into the same buffer. Two points on the car body are then projected through the
 * camera, and the pixels there must have the hue of the paint. The buffer holds the last frame, so
 * picture, camera and car pose belong to the same moment.
 */
#include "render/XvfbDisplay.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Loader/GameRuntime.h"
#include "Plugins/App/Loader/GameScene.h"
#include "Plugins/App/Loader/SeatedAtStart.h"
#include "Plugins/App/Vehicles/Car.h"
#include "Plugins/App/Vehicles/CarSit.h"
#include "Plugins/App/Vehicles/CharacterInVehicle.h"
#include "Plugins/App/Vehicles/Templates/CarSettings.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/PngWriter.h"
#include "Engine/Rendering/Renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// How far a pixel is from some brightness of the paint: light scales a colour, it keeps its hue.
float HueDistance(const std::vector<std::uint8_t>& rgba, int width, glm::vec3 screen, engine::Color paint) {
    // Four bytes a pixel, rows without padding: at width 1280, pixel (10, 2) starts at (2 * 1280 +
    // 10) * 4 = 10280.
    const std::size_t i =
        (std::size_t(std::lround(screen.y)) * std::size_t(width) + std::size_t(std::lround(screen.x))) * 4;
    const float r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
    const float er = paint.r * 255, eg = paint.g * 255, eb = paint.b * 255;
    // The least-squares brightness: the k that brings k * paint closest to the pixel. For paint
    // 180, 40, 40 a pixel 90, 20, 20 gives k = 0.5 and distance 0, while grey 100, 100, 100 gives
    // k = 0.73 and distance about 71. Black paint would make the divisor zero.
    const float k = (r * er + g * eg + b * eb) / (er * er + eg * eg + eb * eb);
    return std::max({std::abs(r - k * er), std::abs(g - k * eg), std::abs(b - k * eb)});
}

// The game's city in a window, the player at the wheel of the nearest parked car and the camera
// behind; IN_CAR_SCREENSHOT keeps the picture at that path.
TEST(InCarPicture, ThePlayerSitsInTheSedanSeenFromBehind) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the GL driver leaks at exit";
#endif
    const test::XvfbDisplay& display = test::XvfbDisplay::Shared();
    if (!display.Available()) GTEST_SKIP() << "no X server for the windowed test: " << display.Problem();
    engine::World::SetRethrowExceptions(true);
    {
        game::GameRuntime runtime({.headless = false, .seed = 0, .contentDir = MM_CONTENT_DIR});
        engine::World& world = runtime.World();
        engine::Window window(engine::WindowOptions{});
        engine::Renderer renderer(window);
        runtime.AttachRenderer(renderer);
        runtime.RegisterGameScene();
        runtime.SelectMode("creative");
        runtime.LoadSceneNow(game::GameRuntime::kGameScene);

        const game::GameScene& scene = runtime.Game();
        game::Car& car = *scene.parkedCars.front();
        // The paint colour and the two body points below fit this model only, so another car at
        // the front must stop the test.
        ASSERT_EQ(car.GetGameObject().Name(), "Sedan");
        scene.player->GetGameObject().AddComponent<game::SeatedAtStart>(car.DriverSit());

        std::vector<std::uint8_t> frame;
        int width = 0, height = 0;
        for (int i = 0; i < 90; ++i) {
            window.PumpEvents();
            runtime.RunFrame(1.0f / 60.0f);
            // Read before the swap: OpenGL leaves the back buffer undefined after it.
            renderer.ReadPixels(frame, width, height);
            window.Swap();
        }
        const auto& passenger = *scene.player->GetComponentInChildren<game::CharacterInVehicle>();
        ASSERT_EQ(passenger.State(), game::PassengerState::Inside);

        // Roof and boot: the paint shows there whatever the seated player's pose.
        std::vector<engine::Camera*> cameras;
        world.FindObjectsOfType(cameras);
        // With a single camera, front() below is surely the one that drew the frame.
        ASSERT_EQ(cameras.size(), 1u);
        const engine::Transform& body = car.GetTransform();
        const engine::Color paint = engine::Color::FromBytes(180, 40, 40);
        for (const glm::vec3 local : {glm::vec3(0, 1.3f, -0.3f), glm::vec3(0, 1.0f, -1.8f)}) {
            const glm::vec3 screen = cameras.front()->WorldToScreenPoint(body.TransformPoint(local));
            SCOPED_TRACE(testing::Message() << "car point " << local.y << " " << local.z << " at " << screen.x
                                            << ", " << screen.y);
            // A point behind the camera can still project to coordinates within the picture, so
            // depth is checked first.
            ASSERT_GT(screen.z, 0.0f) << "in front of the camera";
            ASSERT_TRUE(screen.x >= 0 && screen.x < width && screen.y >= 0 && screen.y < height);
            EXPECT_LT(HueDistance(frame, width, screen, paint), 25.0f);
        }
        if (const char* path = std::getenv("IN_CAR_SCREENSHOT")) engine::WritePng(path, width, height, frame);
        // The renderer is declared after the runtime and so destroyed before it; the runtime has
        // to let go of it first.
        runtime.DetachRenderer();
    }
    engine::World::SetRethrowExceptions(false);
    engine::Physics::ResetLayers();
}

}  // namespace
