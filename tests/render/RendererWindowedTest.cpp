/*
 * Draws small scenes into a real window and judges them by the colours read back, along with frame
 * figures and call counts. A hand-driven frame goes through BeginFrame, Submit and EndFrame, then
 * ReadPixels fills the fixture's pixel buffer before Swap. Tests look up a pixel by screen
 * position or by projecting a world point through the view the frame was drawn with, so a frame
 * has to be rendered and read before any lookup. The last two tests let WindowedLoop and World
 * drive the frames in place of the fixture.
 */
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/FrameRate.h"
#include "Engine/Platform/Window.h"
#include "Engine/Platform/WindowedLoop.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/DebugOverlay.h"
#include "Engine/Rendering/Font.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/PngWriter.h"
#include "Engine/Rendering/RenderSubsystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/StaticRenderList.h"
#include "XvfbDisplay.h"
#include "render/BoxTransform.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <unistd.h>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {

using render_test::Box;

struct Rgb {
    int r, g, b;
};

class RendererWindowed : public ::testing::Test {
protected:
    // GTEST_SKIP returns from here and the test body is then not run, so no test meets the null
    // window and renderer.
    void SetUp() override {
        const test::XvfbDisplay& display = test::XvfbDisplay::Shared();
        if (!display.Available()) GTEST_SKIP() << "no X server for the windowed test: " << display.Problem();
        _window = std::make_unique<Window>(WindowOptions{});
        _renderer = std::make_unique<Renderer>(*_window);
        _view.position = {0, 4, 0};
        // Turning +Z by +10 degrees about +X gives it a y of -sin 10, about -0.17, so the camera
        // looks slightly down from its 4 m height.
        _view.rotation = glm::angleAxis(glm::radians(10.0f), glm::vec3(1, 0, 0));
    }

    // All passes read into the same buffer, so the lookups that follow see the last frame. The
    // read comes before Swap because a back buffer's content cannot be relied on once it has been
    // swapped.
    void RenderFrames(const RenderList& list, int frames = 2) {
        for (int i = 0; i < frames; ++i) {
            _window->PumpEvents();
            _renderer->BeginFrame(_view);
            _renderer->Submit(list);
            _renderer->EndFrame();
            _renderer->ReadPixels(_pixels, _width, _height);
            _window->Swap();
        }
    }

    // Rounds to the nearest pixel and reads four bytes per pixel, row 0 at the top: {640, 3} in a
    // 1280 wide image starts at byte (3 * 1280 + 640) * 4 = 17920. Nothing checks the range, so
    // the point must round to a pixel inside the image that was last read.
    Rgb Pixel(glm::vec3 screen) const {
        const std::size_t i =
            (std::size_t(std::lround(screen.y)) * std::size_t(_width) + std::size_t(std::lround(screen.x))) *
            4;
        return {_pixels[i], _pixels[i + 1], _pixels[i + 2]};
    }
    // Projects with the size stored by the last read; both sizes are 0 until then.
    Rgb PixelOf(glm::vec3 world) const {
        return Pixel(_view.WorldToScreen(world, float(_width), float(_height)));
    }

    // Declared before the renderer built on it, so that destruction, which runs in reverse order,
    // ends the renderer while its window still exists.
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    CameraView _view;
    std::vector<std::uint8_t> _pixels;
    int _width = 0;
    int _height = 0;
};

TEST_F(RendererWindowed, DrawsSurfacesWhereTheCameraProjectsThem) {
    RenderList scene;
    scene.Add(MeshKind::Box, Material::Matte, Box({0, -0.1f, 50}, {12, 0.2f, 200}),
              Color::FromBytes(60, 60, 65));
    // A 2 m box centred at z = 12 has its near face at z = 11, the depth at which both boxes are
    // sampled below.
    scene.Add(MeshKind::Box, Material::Emissive, Box({-3, 1, 12}, {2, 2, 2}), Color::FromBytes(250, 20, 20));
    scene.Add(MeshKind::Box, Material::Emissive, Box({3, 1, 12}, {2, 2, 2}), Color::FromBytes(20, 20, 250));
    RenderFrames(scene);

    // The sky sample further down uses column 640, the middle of a 1280 wide image, so another
    // width ends the test here.
    ASSERT_EQ(_width, 1280);
    const Rgb left = PixelOf({-3, 1, 11});
    const Rgb right = PixelOf({3, 1, 11});
    EXPECT_GT(left.r, 200) << "red box on the left (+X is right)";
    EXPECT_LT(left.b, 60);
    EXPECT_GT(right.b, 200) << "blue box on the right";
    const Rgb road = PixelOf({0, 0, 8});
    // Red close to blue rules out the sky and both coloured boxes.
    EXPECT_LT(std::abs(road.r - road.b), 20) << "grey road";
    EXPECT_LT(road.r, 140);
    const Rgb sky = Pixel({640, 3, 0});
    EXPECT_GT(sky.b, sky.r + 30) << "blue sky above";
}

// Windows are drawn after the walls: one on its wall still shows, one on a wall behind a nearer
// box stays hidden, whichever comes first in the list.
TEST_F(RendererWindowed, WindowsShowOnTheirWallAndStayHiddenBehindNearerOnes) {
    const Color wall = Color::FromBytes(200, 40, 40);
    const Color glass = Color::FromBytes(40, 40, 220);
    const Color nearer = Color::FromBytes(200, 200, 40);
    // The wall at z = 15 is 0.5 thick, so its front is at 14.75; the 0.1 thick window at 14.7
    // spans 14.65 to 14.75 and sits flush on it. The far pair repeats this 15 m further on.
    const glm::vec3 shownWindow{-4, 3, 14.7f};
    const glm::vec3 hiddenWindow{4, 3, 29.7f};
    // On the line from the eye to the hidden window, ten metres short of it.
    const glm::vec3 blocker = _view.position + (hiddenWindow - _view.position) * (20.0f / hiddenWindow.z);
    RenderList scene;
    // Both windows are added ahead of the walls, so drawing in list order would put the wall
    // behind a window down after it.
    scene.Add(MeshKind::Box, Material::Glass, Box(hiddenWindow, {2, 2, 0.1f}), glass);
    scene.Add(MeshKind::Box, Material::Glass, Box(shownWindow, {2, 2, 0.1f}), glass);
    scene.Add(MeshKind::Box, Material::Matte, Box({-4, 3, 15}, {6, 6, 0.5f}), wall);
    scene.Add(MeshKind::Box, Material::Matte, Box({4, 3, 30}, {6, 6, 0.5f}), wall);
    // Seen from the eye, the 2 m window shrinks to 2 * 20 / 29.7, about 1.35 m, at this depth, so
    // a 1.5 m box covers it whole.
    scene.Add(MeshKind::Box, Material::Matte, Box(blocker, {1.5f, 1.5f, 0.5f}), nearer);
    RenderFrames(scene);

    const Rgb window = PixelOf(shownWindow - glm::vec3(0, 0, 0.1f));
    EXPECT_GT(window.b, window.r + 40) << "the window on the near wall shows";
    // The window spans x from -5 to -3 and its wall -7 to -1, so x = -6 is bare wall.
    const Rgb wallBeside = PixelOf({-6, 3, 14.7f});
    EXPECT_GT(wallBeside.r, wallBeside.b + 40) << "the wall beside it";
    const Rgb hidden = PixelOf(hiddenWindow - glm::vec3(0, 0, 0.1f));
    // The blocker is the one colour here with both red and green well above blue: the wall's green
    // equals its blue, and the glass has more blue than either.
    EXPECT_GT(hidden.g, hidden.b + 40) << "the box in front hides the far window";
    EXPECT_GT(hidden.r, hidden.b + 40);
}

TEST_F(RendererWindowed, DrawCallsStayFlatAsInstancesGrow) {
    RenderList few;
    RenderList many;
    for (int i = 0; i < 2000; ++i) {
        // 40 abreast and 50 deep; the few are ten in the middle of the first row and the last ten,
        // far enough off to be drawn coarse, so both lists need the same forms.
        const glm::vec3 at{float((i + 15) % 40) - 20.0f, 1.0f, 10.0f + float((i + 15) / 40)};
        for (RenderList* list : {&few, &many}) {
            // Keeps i from 0 to 9 and from 1990 to 1999: 20 places with two items each, hence the
            // 40 checked below.
            if (list == &few && i >= 10 && i < 1990) continue;
            list->Add(MeshKind::Capsule, Material::Matte, Box(at, glm::vec3(0.5f)), {0.8f, 0.5f, 0.3f, 1});
            list->Add(MeshKind::Box, Material::Glossy, Box(at + glm::vec3(0, 2, 0), glm::vec3(0.5f)),
                      {0.2f, 0.3f, 0.8f, 1});
        }
    }
    ASSERT_EQ(few.Size(), 40u);
    ASSERT_EQ(many.Size(), 4000u);

    RenderFrames(few);
    // Copied by value, because LastFrame describes the later list once that has been rendered.
    const FrameRenderStats fewStats = _renderer->LastFrame();
    RenderFrames(many);
    const FrameRenderStats manyStats = _renderer->LastFrame();
    // The bound is below 4000 because the wide block may reach past the sides of the view; the 20
    // places of the short list must all be seen.
    EXPECT_GT(manyStats.visibleInstances, 3000);
    EXPECT_EQ(fewStats.visibleInstances, 40);
    EXPECT_EQ(manyStats.drawCalls, fewStats.drawCalls);
    EXPECT_LE(manyStats.drawCalls, 8);
}

// Uses flat, fully opaque overlay colours over a green emissive wall, so a pixel tells which of
// the two was drawn last.
TEST_F(RendererWindowed, OverlayHooksDrawOnTopInScreenPixels) {
    RenderList scene;
    scene.Add(MeshKind::Box, Material::Emissive, Box({0, 4, 10}, {20, 20, 1}), Color::FromBytes(20, 200, 20));
    int calls = 0;
    SizedFont& font = Font::Default()->AtSize(40);
    // The checks below read rows from the top; the batch counts them from the bottom.
    const float top = float(_window->Height());
    // The hook holds references to this test's locals, so it has to be removed before they go out
    // of scope.
    const int hook = _renderer->AddOverlayHook([&](Batch2D& batch) {
        ++calls;
        // Counted from the top this covers rows 50 to 80 and columns 100 to 140, with {120, 65} at
        // its centre.
        batch.AddRect({{100, top - 80}, {140, top - 50}}, {1, 0, 1, 1});
        // Leaves rows 300 to 310 and columns 600 to 610 of the larger yellow rectangle. {605, 305}
        // falls inside; {580, 280} is within the rectangle but outside the clip.
        batch.SetClip({{600, top - 310}, {610, top - 300}});
        batch.AddRect({{560, top - 360}, {660, top - 260}}, {1, 1, 0, 1});
        // The clip stays set until changed, and the text starts at column 300, well outside the
        // narrow one.
        batch.SetClip(ScreenRect::Unbounded());
        batch.AddText(font, {300, top - 345}, "Metro", {1, 1, 1, 1});
    });
    // One frame instead of the default two, so that the call count must be exactly 1.
    RenderFrames(scene, 1);
    EXPECT_EQ(calls, 1);

    const Rgb inRect = Pixel({120, 65, 0});
    EXPECT_EQ(inRect.r, 255);
    EXPECT_EQ(inRect.g, 0);
    EXPECT_EQ(inRect.b, 255);
    EXPECT_EQ(Pixel({605, 305, 0}).b, 0) << "inside the clip: yellow";
    EXPECT_LT(Pixel({580, 280, 0}).r, 100) << "outside the clip: the green scene";
    int bright = 0;
    for (int x = 300; x < 420; ++x) {
        for (int y = 300; y < 345; ++y) bright += Pixel({float(x), float(y), 0}).r > 200 ? 1 : 0;
    }
    EXPECT_GT(bright, 200) << "text pixels";

    _renderer->RemoveOverlayHook(hook);
    // A further frame must leave the count alone and show the green wall where the magenta
    // rectangle was.
    RenderFrames(scene, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_LT(Pixel({120, 65, 0}).r, 100);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(RendererWindowed, F1TogglesTheDebugOverlay) {
    DebugOverlay overlay(*_window);
    long long objects = 42;
    overlay.AddCounter("Objects", [&] { return objects; });
    int sectionDraws = 0;
    overlay.AddSection("Scene", [&] { ++sectionDraws; });

    RenderList scene;
    scene.Add(MeshKind::Box, Material::Emissive, Box({0, 4, 10}, {40, 40, 1}), Color::FromBytes(20, 200, 20));
    // The overlay is rendered between EndFrame and ReadPixels: later it would not be in the
    // pixels, and earlier LastFrame would not yet have this frame's draw calls.
    auto renderWithOverlay = [&] {
        _window->PumpEvents();
        _renderer->BeginFrame(_view);
        _renderer->Submit(scene);
        _renderer->EndFrame();
        overlay.SetFrameFigures(16.0, _renderer->LastFrame().drawCalls);
        overlay.Render();
        _renderer->ReadPixels(_pixels, _width, _height);
        _window->Swap();
    };
    // SDL copies the event into its queue, so the local may go away. The key press takes effect
    // when the next renderWithOverlay pumps events.
    auto pressF1 = [] {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = SDLK_F1;
        SDL_PushEvent(&event);
    };

    renderWithOverlay();
    EXPECT_FALSE(overlay.Visible()) << "hidden by default";
    // With the overlay hidden the green wall reaches the corner, and the section callback must not
    // have run.
    EXPECT_GT(Pixel({60, 60, 0}).g, 150);
    EXPECT_EQ(sectionDraws, 0);

    pressF1();
    renderWithOverlay();
    EXPECT_TRUE(overlay.Visible());
    renderWithOverlay();  // ImGui lays a new window out on its second frame
    EXPECT_LT(Pixel({60, 60, 0}).g, 150) << "the overlay window covers the top-left corner";
    EXPECT_GT(sectionDraws, 0);

    pressF1();
    renderWithOverlay();
    EXPECT_FALSE(overlay.Visible());
    EXPECT_GT(Pixel({60, 60, 0}).g, 150);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(RendererWindowed, DebugLinesAndLabelsDrawForOneFrame) {
    RenderList scene;
    scene.Add(MeshKind::Box, Material::Emissive, Box({0, 4, 20}, {60, 40, 1}), Color::FromBytes(20, 20, 20));
    // Debug shapes are queued before this runs and picked up by the frame it draws.
    auto frame = [&] {
        _renderer->BeginFrame(_view);
        _renderer->Submit(scene);
        _renderer->EndFrame();
        _renderer->ReadPixels(_pixels, _width, _height);
        _window->Swap();
    };
    // A vertical red line left of centre, a label right of it.
    _renderer->Debug().Line({-2, 0, 10}, {-2, 8, 10}, Color::FromBytes(255, 0, 0));
    _renderer->Debug().Label({3, 4, 10}, "target", Color::FromBytes(255, 255, 255));
    frame();

    // The view does not change between the two frames, so this point serves for both checks.
    const glm::vec3 lineMiddle = _view.WorldToScreen({-2, 4, 10}, float(_width), float(_height));
    int red = 0;
    // Five columns are searched because a thin line may land a pixel or two off the rounded
    // projection.
    for (int dx = -2; dx <= 2; ++dx) red += Pixel(lineMiddle + glm::vec3(dx, 0, 0)).r > 200 ? 1 : 0;
    EXPECT_GE(red, 1) << "the line crosses its projected middle";
    const glm::vec3 labelAnchor = _view.WorldToScreen({3, 4, 10}, float(_width), float(_height));
    int white = 0;
    // Searches 60 columns around the anchor and the 16 rows above it. Green is tested because the
    // dark wall has 20 of it and the red line none.
    for (int x = int(labelAnchor.x) - 30; x < int(labelAnchor.x) + 30; ++x) {
        for (int y = int(labelAnchor.y) - 16; y < int(labelAnchor.y); ++y)
            white += Pixel({float(x), float(y), 0}).g > 200;
    }
    EXPECT_GT(white, 20) << "label text above its anchor";

    frame();  // debug drawing lasts one frame
    EXPECT_LT(Pixel(lineMiddle).r, 100);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(RendererWindowed, LoopRunsItsFramesWritesTheLastAndHoldsTheTargetRate) {
    RenderList scene;
    scene.Add(MeshKind::Box, Material::Emissive, Box({0, 4, 10}, {40, 40, 1}), Color::FromBytes(200, 30, 30));
    std::vector<float> deltas;
    // Draws without pumping events or swapping, unlike the fixture's own frames.
    auto frame = [&](float dt) {
        deltas.push_back(dt);
        _renderer->BeginFrame(_view);
        _renderer->Submit(scene);
        _renderer->EndFrame();
    };
    // The process id keeps test processes running at the same time from writing to one file.
    const std::string path = ::testing::TempDir() + "loop-" + std::to_string(getpid()) + ".png";
    WindowedLoopOptions options;
    options.frames = 6;
    options.screenshotPath = path;
    options.fixedDelta = 0.02f;
    FrameRate::SetTarget(25);
    const FrameStats stats = WindowedLoop(*_window, *_renderer).Run(frame, options);
    // The target is static state, so it is put back before the checks and later tests in this
    // process do not inherit 25.
    FrameRate::SetTarget(0);

    EXPECT_EQ(stats.Frames(), 6u);
    EXPECT_EQ(deltas, std::vector<float>(6, 0.02f)) << "screenshot runs simulate fixed steps";
    // 25 frames a second is 40 ms a frame; 39 leaves a millisecond for timer error. The simulated
    // step stays at 20 ms all the same.
    EXPECT_GE(stats.MedianMs(), 39.0) << "25 frames a second at most";
    // The same scene is drawn each time, so the highest count equals the last one.
    EXPECT_EQ(stats.MaxDrawCalls(), _renderer->LastFrame().drawCalls);
    int width = 0, height = 0;
    const std::vector<std::uint8_t> png = ReadPng(path, width, height);
    // Removed ahead of the assertion, which would otherwise return and leave the file behind.
    std::remove(path.c_str());
    ASSERT_EQ(width, 1280);
    // Red byte of the pixel at column 640, row 360.
    EXPECT_GT(png[(360u * 1280u + 640u) * 4u], 180) << "the red wall in the written frame";
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The world's own frame draws: a camera object, a static list and mesh renderers.
TEST_F(RendererWindowed, WorldFrameDrawsItsCameraView) {
    WorldOptions options;
    options.headless = false;
    World world(options);
    // Declared after the world it draws, so it is destroyed first. From here on RunFrame renders,
    // with no Submit from the test.
    RenderSubsystem rendering(world, *_renderer);

    GameObject& eye = world.CreateGameObject("Eye");
    eye.GetTransform().SetPosition({100, 2, 0});
    eye.GetTransform().SetForward({1, 0, 0});  // looking along +X: world -Z is on the right
    eye.AddComponent<Camera>();
    GameObject& wall = world.CreateGameObject("Wall");
    wall.GetTransform().SetPosition({110, 2, -3});
    auto& paint =
        wall.AddComponent<MeshRenderer>(MeshKind::Box, Color::FromBytes(30, 220, 30), Material::Emissive);
    // glm takes w first, so this rotation is the identity. The box is 1 m thick along X, its near
    // face is at x = 109.5, and the samples at 109.4 lie just in front of it.
    paint.SetOffset({0, 0, 0}, glm::quat(1, 0, 0, 0), {1, 4, 4});
    auto& statics = world.CreateGameObject("Statics").AddComponent<StaticRenderList>();
    statics.List().Add(MeshKind::Box, Material::Emissive, Box({110, 2, 3}, {1, 4, 4}),
                       Color::FromBytes(30, 30, 220));

    world.RunFrame(0.02f);
    _renderer->ReadPixels(_pixels, _width, _height);
    Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    const Rgb right = Pixel(camera->WorldToScreenPoint({109.4f, 2, -3}));
    const Rgb left = Pixel(camera->WorldToScreenPoint({109.4f, 2, 3}));
    EXPECT_GT(right.g, 200) << "the renderer's green box on the right";
    EXPECT_GT(left.b, 200) << "the static blue box on the left";
    EXPECT_GT(camera->WorldToScreenPoint({110, 2, -3}).x, 640.0f);

    paint.SetEnabled(false);
    world.RunFrame(0.02f);
    _renderer->ReadPixels(_pixels, _width, _height);
    // The green box has a blue of 30, so a value above 150 means that it is gone.
    EXPECT_GT(Pixel(camera->WorldToScreenPoint({109.4f, 2, -3})).b, 150)
        << "a disabled renderer is not drawn: sky";
}

}  // namespace
}  // namespace engine
