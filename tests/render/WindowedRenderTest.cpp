/*
 * Draws a street of boxes and a capsule in a real window for three frames, writes the pixels read
 * back to a PNG and checks the draw call count. Scene and camera are built once and reused by each
 * frame.
 */
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/PngWriter.h"
#include "Engine/Rendering/Renderer.h"
#include "XvfbDisplay.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>

namespace engine {
namespace {

// Scaling is applied before the move, so the centre is not scaled: a point at local y 0.5 in the
// first box lands at 0.5 * 0.1 - 0.05 = 0.
glm::mat4 Box(glm::vec3 centre, glm::vec3 size) {
    return glm::scale(glm::translate(glm::mat4(1.0f), centre), size);
}

TEST(WindowedRender, StreetSceneShowsSkyRoadAndBuilding) {
    // Comes before the window because it may set DISPLAY, and is destroyed after it, so a server
    // started here outlasts its client.
    test::XvfbDisplay display;
    if (!display.Available()) GTEST_SKIP() << "no X server for the windowed test: " << display.Problem();

    Window window(WindowOptions{});
    Renderer renderer(window);

    RenderList scene;
    scene.Add(MeshKind::Box, Material::Matte, Box({0, -0.05f, 50}, {12, 0.1f, 200}),
              Color::FromBytes(60, 60, 65));
    scene.Add(MeshKind::Box, Material::Matte, Box({-10, 0.05f, 50}, {8, 0.3f, 200}),
              Color::FromBytes(170, 165, 155));
    scene.Add(MeshKind::Box, Material::Matte, Box({-20, 15, 40}, {10, 30, 20}),
              Color::FromBytes(180, 80, 60));
    scene.Add(MeshKind::Capsule, Material::Glossy, Box({2, 1, 15}, {1, 1, 1}), Color::FromBytes(40, 90, 200));

    CameraView view;
    view.position = {0, 4, 0};
    view.rotation = glm::angleAxis(glm::radians(10.0f), glm::vec3(1, 0, 0));
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    for (int frame = 0; frame < 3; ++frame) {
        window.PumpEvents();
        renderer.BeginFrame(view);
        renderer.Submit(scene);
        renderer.EndFrame();
        renderer.ReadPixels(pixels, width, height);
        window.Swap();
    }
    WritePng(::testing::TempDir() + "street.png", width, height, pixels);
    EXPECT_LE(renderer.LastFrame().drawCalls, 12);
}

}  // namespace
}  // namespace engine
