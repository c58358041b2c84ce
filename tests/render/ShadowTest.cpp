/*
 * Renders a post and a capsule under a slanting sun and compares ground brightness inside and
 * outside their shadows. SetUp draws the whole scene and keeps the pixels; the test then projects
 * ground points into that one image. Each point is measured against sunlit ground at the same
 * depth instead of a fixed brightness.
 */
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/PngWriter.h"
#include "Engine/Rendering/Renderer.h"
#include "XvfbDisplay.h"
#include "render/BoxTransform.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstdlib>
#include <string>

namespace engine {
namespace {

using render_test::Box;

// A 2 m post and a 0.4 m wide, 1.8 m tall "person" (the unit capsule is 2 m tall) on flat ground, the sun low
// from -X at 45 degrees so each shadow runs along +X as long as its caster is tall.
class ShadowOnTheGround : public ::testing::Test {
protected:
    void SetUp() override {
        const test::XvfbDisplay& display = test::XvfbDisplay::Shared();
        if (!display.Available()) GTEST_SKIP() << "no X server for the windowed test: " << display.Problem();
        _window = std::make_unique<Window>(WindowOptions{});
        _renderer = std::make_unique<Renderer>(*_window);
        // This is the way the light travels, right and down in equal parts. With no Z part, a
        // shadow keeps to the depth range of its caster.
        _renderer->GetEnvironment().sunDirection = glm::normalize(glm::vec3(1, -1, 0));
        // Fog would mix its own colour into the ground and blur the ratios the test relies on.
        _renderer->GetEnvironment().fogDensity = 0.0f;
        _view.position = {2, 7, 2};
        // Looking down at 45 degrees from 7 m up at z = 2, the middle of the view meets the ground
        // at (2, 0, 9), between the two casters and to the side their shadows fall on.
        _view.rotation = glm::angleAxis(glm::radians(45.0f), glm::vec3(1, 0, 0));

        _scene.Add(MeshKind::Box, Material::Matte, Box({0, -0.5f, 10}, {200, 1, 200}),
                   Color::FromBytes(170, 170, 170));
        _scene.Add(MeshKind::Box, Material::Matte, Box({0, 1, 10}, {0.3f, 2, 0.3f}),
                   Color::FromBytes(90, 60, 40));
        _scene.Add(MeshKind::Capsule, Material::Matte, Box({0, 0.9f, 6}, {0.4f, 0.9f, 0.4f}),
                   Color::FromBytes(60, 80, 140));
        // The second pass reads over the first, so the second frame is the one measured.
        for (int i = 0; i < 2; ++i) {
            _window->PumpEvents();
            _renderer->BeginFrame(_view);
            _renderer->Submit(_scene);
            _renderer->EndFrame();
            _renderer->ReadPixels(_pixels, _width, _height);
            _window->Swap();
        }
        // Setting this variable to a path saves the measured image for viewing.
        if (const char* path = std::getenv("MM_SHADOW_TEST_PNG")) WritePng(path, _width, _height, _pixels);
    }

    // Sum of the three colour bytes, 0 to 765, at a world point. GoogleTest's ASSERT macros need a
    // void function, so a point outside the image is recorded as a failure and then returns 0
    // before it can be used as an index.
    int Brightness(glm::vec3 world) const {
        const glm::vec3 s = _view.WorldToScreen(world, float(_width), float(_height));
        EXPECT_TRUE(s.z > 0.0f && s.x >= 0.0f && s.y >= 0.0f && s.x < float(_width) && s.y < float(_height));
        if (!(s.z > 0.0f && s.x >= 0.0f && s.y >= 0.0f && s.x < float(_width) && s.y < float(_height)))
            return 0;
        const std::size_t i =
            (std::size_t(std::lround(s.y)) * std::size_t(_width) + std::size_t(std::lround(s.x))) * 4;
        return _pixels[i] + _pixels[i + 1] + _pixels[i + 2];
    }

    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    CameraView _view;
    RenderList _scene;
    std::vector<std::uint8_t> _pixels;
    int _width = 0;
    int _height = 0;
};

TEST_F(ShadowOnTheGround, StartsAtTheFootOfWhatCastsItAndEndsWhereItsTopLands) {
    struct Case {
        glm::vec3 ground;
        bool shadowed;
        const char* where;
    };
    // The post reaches from x = -0.15 to 0.15 and is 2 m tall, so its shadow ends at x = 2.15 and
    // 2.6 is clear of it. The points close to the feet catch a shadow that starts too far from its
    // caster, and those on the sunny side and in front catch one that spills out.
    const Case cases[] = {
        {{0.3f, 0, 10}, true, "a hand's width from the post's shady side"},
        {{1.2f, 0, 10}, true, "halfway along the post's shadow"},
        {{2.6f, 0, 10}, false, "past the post's top"},
        {{-0.35f, 0, 10}, false, "at the post's sunny side"},
        {{0, 0, 9.5f}, false, "in front of the post"},
        {{0.35f, 0, 6}, true, "just behind the person's feet"},
        {{1.5f, 0, 6}, true, "the person's body"},
        {{2.6f, 0, 6}, false, "past the person's head"},
    };
    for (const Case& c : cases) {
        // Lit ground on the sunny side in the same row: the sheen changes across the view.
        const int lit = Brightness({c.ground.x - 4.0f, 0, c.ground.z});
        const int here = Brightness(c.ground);
        // With lit at 400, shadow must be below 300 and lit ground above 360; a value between the
        // two passes neither check. Multiplying before dividing keeps the integer division from
        // dropping the fraction early.
        if (c.shadowed)
            EXPECT_LT(here, lit * 3 / 4) << c.where << ": " << here << " against lit " << lit;
        else
            EXPECT_GT(here, lit * 9 / 10) << c.where << ": " << here << " against lit " << lit;
    }
}

}  // namespace
}  // namespace engine
