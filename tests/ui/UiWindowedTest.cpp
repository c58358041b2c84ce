/*
 * Draws real interface elements through a real window and renderer, then checks the pixels read
 * back. SetUp hooks the interface into the renderer's overlay, a test places elements on the
 * shared canvas, Render draws and captures a picture, and At looks a pixel up in interface
 * coordinates. Render has to come before At, because the pixel buffer starts empty. One test
 * covers how elements look, the other what happens when a texture is replaced by another at the
 * same address.
 */
#include "Engine/Platform/Window.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"
#include "render/XvfbDisplay.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

namespace engine {
namespace {

struct Rgb {
    int r, g, b;
};

// Draws an interface over an empty scene through the renderer's overlay hook.
class UiWindowed : public ::testing::Test {
protected:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp at once and keeps the test body from running, so nothing
        // dereferences the null window and renderer.
        if (!_display.Available())
            GTEST_SKIP() << "no X server for the windowed test: " << _display.Problem();
        _window = std::make_unique<Window>(WindowOptions{});
        _renderer = std::make_unique<Renderer>(*_window);
        _ui.SetScreenSize({float(_window->Width()), float(_window->Height())});
        _renderer->AddOverlayHook([this](Batch2D& screen) { _ui.AppendDrawList(screen); });
        _canvas = &_ui.CreateCanvas("hud");
        // One interface unit is one screen pixel in this mode, so the positions given to Box can
        // be used unchanged as sample points for At.
        _canvas->SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
    }

    void Render() {
        // Both passes write to the same buffer, so the checks see the second frame. The readback
        // comes before Swap, while the frame just drawn is still the one to read.
        for (int i = 0; i < 2; ++i) {
            _window->PumpEvents();
            _renderer->BeginFrame(CameraView{});
            _renderer->Submit(RenderList{});
            _renderer->EndFrame();
            _renderer->ReadPixels(_pixels, _width, _height);
            _window->Swap();
        }
    }

    // Interface coordinates: lower-left origin.
    Rgb At(int x, int y) const {
        // The buffer holds its top row first at four bytes per pixel, hence the flip of y. In a
        // 1280 by 720 picture, (200, 150) is row 569 and starts at byte (569 * 1280 + 200) * 4 =
        // 2914080. There is no range check, so the point must lie inside the picture.
        const std::size_t i = (std::size_t(_height - 1 - y) * std::size_t(_width) + std::size_t(x)) * 4;
        return {_pixels[i], _pixels[i + 1], _pixels[i + 2]};
    }

    // Anchors and pivot all sit at the lower-left corner, which makes `at` the box's own corner
    // measured from the parent's corner, and `size` its full extent.
    Image& Box(UiElement& parent, glm::vec2 at, glm::vec2 size, glm::vec4 color) {
        auto& image = parent.AddChild<Image>("box");
        image.SetAnchors({0, 0}, {0, 0});
        image.SetPivot({0, 0});
        image.SetAnchoredPosition(at);
        image.SetSizeDelta(size);
        image.SetColor(color);
        return image;
    }

    test::XvfbDisplay _display;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Renderer> _renderer;
    UiSystem _ui;
    Canvas* _canvas = nullptr;
    std::vector<std::uint8_t> _pixels;
    int _width = 0;
    int _height = 0;
};

TEST_F(UiWindowed, DrawsImagesFillsClipsSpritesAndText) {
    Box(*_canvas, {100, 100}, {200, 100}, {1, 0, 0, 1});
    auto& bar = Box(*_canvas, {100, 300}, {200, 40}, {0, 1, 0, 1});
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    // The bar spans x 100 to 300, so half a fill ends at 200. The samples below take 150 from the
    // filled half, 250 from the empty half and 350 from beyond the bar.
    bar.SetFillAmount(0.5f);
    auto& window = Box(*_canvas, {500, 100}, {100, 100}, {0, 0, 0.5f, 1});
    window.SetClipsChildren(true);
    // Measured from the parent's corner, this box spans 550 to 750 by 150 to 350 and overlaps the
    // parent only up to (600, 200). The sample at (575, 175) lies in that overlap.
    Box(window, {50, 50}, {200, 200}, {1, 1, 0, 1});  // sticks out to the upper right

    // A two-pixel sprite, left half white, right half blue.
    auto texture = std::make_shared<Texture2D>();
    texture->width = 2;
    texture->height = 1;
    texture->pixels = {255, 255, 255, 255, 0, 0, 255, 255};
    auto& sprite = Box(*_canvas, {700, 100}, {200, 100}, {1, 1, 1, 1});
    // The two corners select the whole texture. Stretched over 200 pixels from x 700, the texels
    // meet at 800, and the samples at 740 and 860 keep well away from that seam.
    sprite.SetSprite({texture, {0, 0}, {1, 1}});

    auto& label = _canvas->AddChild<Text>("label");
    label.SetAnchors({0, 0}, {0, 0});
    label.SetPivot({0, 0});
    label.SetAnchoredPosition({100, 500});
    label.SetSizeDelta({400, 60});
    label.SetFontSize(48);
    label.SetText("<color=#00ff00>IIII</color>");
    Render();

    // A picture of another width would make the sample points meaningless, so the test stops here
    // before reading pixels.
    ASSERT_EQ(_width, 1280);
    const Rgb red = At(200, 150);
    EXPECT_GT(red.r, 240);
    EXPECT_LT(red.g, 15);
    EXPECT_GT(At(150, 320).g, 240) << "filled half of the bar";
    const auto sameAs = [](Rgb a, Rgb b) {
        return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
    };
    // The scene behind is sky; the empty half of the bar shows it unchanged.
    EXPECT_TRUE(sameAs(At(250, 320), At(350, 320))) << "empty half of the bar";
    EXPECT_GT(At(575, 175).r, 240) << "yellow inside the clip";
    EXPECT_TRUE(sameAs(At(650, 250), At(680, 250))) << "nothing outside the clip";
    EXPECT_GT(At(740, 150).r, 200) << "left of the sprite is white";
    const Rgb blue = At(860, 150);
    EXPECT_LT(blue.r, 60);
    EXPECT_GT(blue.b, 200) << "right of the sprite is blue";

    // Somewhere in the label's box the glyph strokes are green.
    int greenPixels = 0;
    // Strokes are counted over an area because their exact columns depend on the font. White
    // pixels do not count, since their red is too high.
    for (int y = 500; y < 560; ++y) {
        for (int x = 100; x < 300; ++x) {
            const Rgb p = At(x, y);
            greenPixels += (p.g > 200 && p.r < 80) ? 1 : 0;
        }
    }
    EXPECT_GT(greenPixels, 200) << "four capital I strokes in green";
}

TEST_F(UiWindowed, ATextureMadeWhereAFreedOneLivedIsUploadedAfresh) {
    // The same storage for both pictures, as the allocator may hand out after a free.
    std::optional<Texture2D> slot;
    // The optional owns the texture and the shared_ptr's deleter does nothing. The optional keeps
    // its value inside itself, so a second emplace builds the new picture at the very address of
    // the old one.
    const auto picture = [&](std::vector<std::uint8_t> rgba) {
        slot.emplace();
        slot->width = 1;
        slot->height = 1;
        slot->pixels = std::move(rgba);
        return std::shared_ptr<Texture2D>(&*slot, [](Texture2D*) {});
    };
    auto& sprite = Box(*_canvas, {100, 100}, {100, 100}, {1, 1, 1, 1});
    sprite.SetSprite({picture({255, 0, 0, 255}), {0, 0}, {1, 1}});
    Render();
    ASSERT_GT(At(150, 150).r, 240);

    // The sprite lets go of its pointer before the texture is destroyed. A renderer that knew
    // textures by address alone would then show the old red picture for the new blue one.
    sprite.SetSprite({});
    slot.reset();
    sprite.SetSprite({picture({0, 0, 255, 255}), {0, 0}, {1, 1}});
    Render();
    const Rgb now = At(150, 150);
    EXPECT_LT(now.r, 15) << "not the freed red picture";
    EXPECT_GT(now.b, 240);
}

}  // namespace
}  // namespace engine
