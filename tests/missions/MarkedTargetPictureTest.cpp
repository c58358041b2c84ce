/*
 * Runs the street mission in a real window on an X display, places the player and camera to face
 * the gang, and then checks the markers twice: by the direction they face and by the colour of the
 * pixels where they should appear. The frame loop stores the latest picture, so the camera has to
 * be placed and further frames run before the pixels are compared with projected marker positions.
 * The test is skipped when no display is available.
 */
#include "render/XvfbDisplay.h"

#include "Plugins/App/Characters/Character.h"
#include "Plugins/App/Loader/GameRuntime.h"
#include "Plugins/App/Loader/GameScene.h"
#include "Scripts/Missions/Debug/DebugMissionStarter.h"
#include "Scripts/Missions/Kinds/KillingBase.h"
#include "Scripts/Missions/Kinds/MissionPeople.h"
#include "Scripts/Missions/Kinds/MissionTargetMarker.h"
#include "Scripts/Missions/MissionRunner.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/CameraRig.h"
#include "Engine/Rendering/PngWriter.h"
#include "Engine/Rendering/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

// The street mission's gangsters seen from a few metres off, their markers over their heads facing
// the camera; MARKED_TARGET_SCREENSHOT keeps the picture at that path.
TEST(MarkedTargetPicture, TheTargetsWearWhiteMarkersTurnedToTheCamera) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the GL driver leaks at exit";
#endif
    const test::XvfbDisplay& display = test::XvfbDisplay::Shared();
    if (!display.Available()) GTEST_SKIP() << "no X server for the windowed test: " << display.Problem();
    // A static switch shared by all worlds in the process, so it is turned off again after the
    // block below.
    engine::World::SetRethrowExceptions(true);
    {
        game::GameRuntime runtime({.headless = false, .seed = 0, .contentDir = MM_CONTENT_DIR});
        engine::Window window(engine::WindowOptions{});
        engine::Renderer renderer(window);
        // The renderer, the mode and the mission to start are all set up before LoadSceneNow,
        // since the mission is to begin as part of the load.
        runtime.AttachRenderer(renderer);
        runtime.RegisterGameScene();
        runtime.SelectMode("creative");
        runtime.StartMissionAtLoad("street_sweep");
        runtime.LoadSceneNow(game::GameRuntime::kGameScene);
        const game::GameScene& scene = runtime.Game();
        engine::World& world = runtime.World();
        std::vector<std::uint8_t> frame;
        int width = 0, height = 0;
        const auto run = [&](int frames) {
            for (int i = 0; i < frames; ++i) {
                window.PumpEvents();
                runtime.RunFrame(1.0f / 60.0f);
                // Read before Swap, because OpenGL leaves the back buffer's contents undefined
                // after a swap.
                renderer.ReadPixels(frame, width, height);
                window.Swap();
            }
        };
        run(3);
        auto& mission = dynamic_cast<game::KillingBase&>(scene.missions->Current()->GetMission());
        ASSERT_TRUE(mission.IsStarted());
        // Stand back from the gang along the pavement, facing it.
        glm::vec3 centre{0.0f};
        for (const game::KillingTarget& target : mission.Targets())
            centre += target.GetCharacter().GetTransform().Position();
        centre /= static_cast<float>(mission.Targets().size());
        // Starts equal to the centre as a mark for "nothing found"; the assertion after the loop
        // relies on it.
        glm::vec3 stand = centre;
        for (const glm::vec3 along :
             {glm::vec3(10, 0, 0), glm::vec3(-10, 0, 0), glm::vec3(0, 0, 10), glm::vec3(0, 0, -10)}) {
            // Tries four spots ten units from the mission point and takes the first that is
            // already on the walking mesh. Multiplying by (1, 0, 1) drops the height, so a spot
            // counts if the mesh moved it less than 0.3 sideways, whatever the ground level.
            const glm::vec3 wanted = mission.Position() + along;
            const glm::vec3 onPavement = game::MissionPeople::OnWalkingMesh(world, wanted);
            if (glm::distance(onPavement * glm::vec3(1, 0, 1), wanted * glm::vec3(1, 0, 1)) < 0.3f) {
                stand = onPavement;
                break;
            }
        }
        ASSERT_NE(stand, centre) << "no pavement beside the mission point";
        // Flattened to the ground plane so that the player stays upright when he is turned this
        // way.
        const glm::vec3 towardGang = glm::normalize((centre - stand) * glm::vec3(1, 0, 1));
        scene.player->GetTransform().SetPositionAndRotation(stand, engine::LookRotation(towardGang));
        // The camera looks where its node points; the player turns with it.
        world.FindObjectOfType<engine::CameraRig>()->GetTransform().SetRotation(
            engine::LookRotation(towardGang + glm::vec3(0.0f, -0.25f, 0.0f)));
        // Gives the camera and markers time to follow the new pose, and leaves the last picture in
        // frame for the pixel checks.
        run(40);

        const engine::Camera& camera = *engine::Camera::Main();
        int whiteMarkers = 0;
        for (const game::KillingTarget& target : mission.Targets()) {
            ASSERT_TRUE(target.TargetMarkerIsVisible());
            const engine::Transform& marker = target.marker->GetTransform();
            // The face turned to the camera: its forward points at the eye.
            const glm::vec3 towardEye = glm::normalize(camera.GetTransform().Position() - marker.Position());
            // A dot product above 0.99 between unit vectors allows about 8 degrees of error.
            EXPECT_GT(glm::dot(marker.Forward(), towardEye), 0.99f);
            const glm::vec3 screen = camera.WorldToScreenPoint(marker.Position());
            // A marker behind the camera (z not positive) or outside the picture has no pixel to
            // read, so it is passed over and simply does not add to the count.
            if (screen.z <= 0.0f || screen.x < 0 || screen.x >= width || screen.y < 0 || screen.y >= height)
                continue;
            // Four bytes per pixel, row after row. With a width of 800, the point x = 10, y = 2
            // starts at byte (2 * 800 + 10) * 4 = 6440.
            const std::size_t i = (std::size_t(std::lround(screen.y)) * std::size_t(width) +
                                   std::size_t(std::lround(screen.x))) *
                                  4;
            if (frame[i] > 230 && frame[i + 1] > 230 && frame[i + 2] > 230) ++whiteMarkers;
        }
        EXPECT_GE(whiteMarkers, 2) << "most of the gang is in view with its markers";
        if (const char* path = std::getenv("MARKED_TARGET_SCREENSHOT"))
            engine::WritePng(path, width, height, frame);
        // Locals are destroyed in reverse order, so the renderer goes before the runtime; the
        // runtime has to let go of it first.
        runtime.DetachRenderer();
    }
    engine::World::SetRethrowExceptions(false);
    engine::Physics::ResetLayers();
}

}  // namespace
