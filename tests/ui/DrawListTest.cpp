/*
 * Builds small interfaces and inspects the 2D batch they turn into: vertex positions, colours,
 * texture coordinates, draw commands and clips. The image tests share a canvas with one 100 by 100
 * image at a known place, so expected corners and areas can be worked out by hand. Later tests
 * cover text on a scaled canvas and the loading of a texture from a PNG file.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Rendering/PngWriter.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"
#include "Engine/UI/UiTextureFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Batch2D;
using engine::Canvas;
using engine::Image;

// Area covered by the list's triangles, in square pixels.
float CoveredArea(const Batch2D& list) {
    // Half the cross product of two edges is a triangle's area; the absolute value makes its
    // winding irrelevant. Overlapping triangles count twice and clips are not looked at.
    float area = 0.0f;
    const auto& v = list.Vertices();
    const auto& idx = list.Indices();
    // Written as i + 2 < size because size - 2 would wrap around to a huge number on an empty
    // list.
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const glm::vec2 a = v[idx[i]].position, b = v[idx[i + 1]].position, c = v[idx[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Holds one image that covers (10, 20) to (110, 120), 10000 square pixels with its centre at (60,
// 70). Constant pixel size makes canvas units equal to pixels, and anchors and pivot at zero make
// the position the minimum corner. The members depend on their order: ui has to exist before
// canvas, and canvas before image, whose initializer adds it as a child.
class DrawListTest : public ::testing::Test {
protected:
    DrawListTest() : canvas(ui.CreateCanvas("hud")) {
        canvas.SetScaleMode(Canvas::ScaleMode::ConstantPixelSize);
        image.SetAnchors({0, 0}, {0, 0});
        image.SetPivot({0, 0});
        image.SetAnchoredPosition({10, 20});
        image.SetSizeDelta({100, 100});
    }
    engine::UiSystem ui;
    Canvas& canvas;
    Image& image = canvas.AddChild<Image>("bar");
};

TEST_F(DrawListTest, ImageIsOneQuadInScreenPixelsWithItsColourAndAlpha) {
    image.SetColor({1, 0, 0, 1});
    canvas.SetAlpha(0.5f);
    const Batch2D& list = ui.BuildDrawList();
    ASSERT_EQ(list.Commands().size(), 1u);
    EXPECT_EQ(list.Commands()[0].texture, nullptr);
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_EQ(list.Vertices()[0].position, glm::vec2(10, 20));
    // Vertex 2 is the corner opposite vertex 0: 10 + 100 and 20 + 100.
    EXPECT_EQ(list.Vertices()[2].position, glm::vec2(110, 120));
    // The canvas alpha multiplies the image's own, 1 * 0.5, and leaves red, green and blue alone.
    EXPECT_EQ(list.Vertices()[0].color, Batch2D::PackColor({1, 0, 0, 0.5f}));

    canvas.SetAlpha(0.0f);
    EXPECT_TRUE(ui.BuildDrawList().Vertices().empty()) << "invisible quads are skipped";
    // Back to full alpha, so that the empty list below can only come from the disabled image.
    canvas.SetAlpha(1.0f);
    image.SetEnabled(false);
    EXPECT_TRUE(ui.BuildDrawList().Vertices().empty());
}

TEST_F(DrawListTest, FillsCoverTheirShareOfTheRectangle) {
    struct Case {
        Image::FillMethod method;
        int origin;
        float amount;
    };
    // Radial amounts are multiples of one eighth, where the sweep ends at a corner or the middle
    // of a side. An amount of 0.125 is then the triangle of 1250 square pixels between the centre,
    // a corner and the middle of a side. Amounts 0 and 1 are the empty and the full image.
    const std::vector<Case> cases = {
        {Image::FillMethod::Horizontal, 0, 0.3f},  {Image::FillMethod::Horizontal, 1, 0.3f},
        {Image::FillMethod::Vertical, 0, 0.75f},   {Image::FillMethod::Radial360, 0, 0.125f},
        {Image::FillMethod::Radial360, 2, 0.25f},  {Image::FillMethod::Radial360, 1, 0.5f},
        {Image::FillMethod::Radial360, 3, 0.875f}, {Image::FillMethod::Radial360, 0, 1.0f},
        {Image::FillMethod::Radial360, 0, 0.0f},   {Image::FillMethod::Horizontal, 0, 0.0f},
    };
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillAmount(c.amount);
        // On a square, sweeps of whole eighths cover exactly that share.
        EXPECT_NEAR(CoveredArea(ui.BuildDrawList()), 10000.0f * c.amount, 0.5f)
            << static_cast<int>(c.method) << " origin " << c.origin << " amount " << c.amount;
    }
    // Area cannot tell which side was filled, so position is checked apart. With 0.3 of 100 pixels
    // kept at the right, the left edge is 110 - 30 = 80, and the texture starts at 1 - 0.3 = 0.7,
    // so the picture is cut rather than squeezed.
    image.SetFillMethod(Image::FillMethod::Horizontal);
    image.SetFillOrigin(1);
    image.SetFillAmount(0.3f);
    const Batch2D& list = ui.BuildDrawList();
    EXPECT_FLOAT_EQ(list.Vertices()[0].position.x, 80.0f) << "a right-origin fill hugs the right edge";
    EXPECT_FLOAT_EQ(list.Vertices()[0].uv.x, 0.7f);
}

TEST_F(DrawListTest, RadialFillSweepsClockwiseFromItsOrigin) {
    image.SetFillMethod(Image::FillMethod::Radial360);
    image.SetFillOrigin(2);  // top
    image.SetFillAmount(0.25f);
    const Batch2D& list = ui.BuildDrawList();
    // A clockwise quarter from the top covers the upper-right quarter of the box.
    for (const auto& vertex : list.Vertices()) {
        // The bounds are the image's centre, (60, 70), less a little for rounding. Y grows upwards
        // here, so the upper half has the larger values.
        EXPECT_GE(vertex.position.x, 60.0f - 1e-3f);
        EXPECT_GE(vertex.position.y, 70.0f - 1e-3f);
    }
    image.SetFillClockwise(false);
    // Counter-clockwise from the top, the quarter lies to the left of the centre instead.
    for (const auto& vertex : ui.BuildDrawList().Vertices()) EXPECT_LE(vertex.position.x, 60.0f + 1e-3f);
}

TEST_F(DrawListTest, ClippedChildrenCarryTheirClipAndTextUsesTheAtlas) {
    image.SetClipsChildren(true);
    auto& label = image.AddChild<engine::Text>("label");
    label.SetText("Go");
    const Batch2D& list = ui.BuildDrawList();
    // The image and its label need separate commands, as the label draws from the font atlas and
    // is clipped.
    ASSERT_EQ(list.Commands().size(), 2u);
    const auto& text = list.Commands()[1];
    EXPECT_EQ(text.texture, &label.GetFont().AtSize(label.FontSize()).Atlas());
    // A quad is two triangles, six indices, so two letters give 12.
    EXPECT_EQ(text.indexCount, 12u) << "two glyph quads";
    // The clip is the parent image's own rectangle, not that of the label.
    EXPECT_EQ(text.clip.min, glm::vec2(10, 20));
    EXPECT_EQ(text.clip.max, glm::vec2(110, 120));
    EXPECT_EQ(text.texture->format, engine::Texture2D::Format::Alpha8);
}

TEST_F(DrawListTest, AppendsAfterWhatTheBatchHoldsAndKeepsItsClip) {
    image.SetClipsChildren(true);
    image.AddChild<Image>("inner");
    Batch2D screen;
    const engine::ScreenRect labelClip{{0, 0}, {5, 5}};
    screen.SetClip(labelClip);
    // Puts 4 vertices and 6 indices in the batch first. What is appended must start after them,
    // hence index 6 and vertex 4 in the checks below.
    screen.AddRect({{0, 0}, {1, 1}}, {1, 1, 1, 1});
    ui.AppendDrawList(screen);
    ASSERT_EQ(screen.Commands().size(), 3u) << "the rectangle, the image, its clipped child";
    EXPECT_EQ(screen.Commands()[0].clip, labelClip);
    EXPECT_EQ(screen.Commands()[1].firstIndex, 6u);
    EXPECT_EQ(screen.Vertices()[4].position, glm::vec2(10, 20));
    // The child is clipped to the image's rectangle alone; the small clip set on the batch
    // beforehand does not narrow it.
    EXPECT_EQ(screen.Commands()[2].clip, (engine::ScreenRect{{10, 20}, {110, 120}}));
    EXPECT_EQ(screen.Clip(), labelClip) << "later drawing is clipped as before";
}

}  // namespace

namespace {

// Text is laid out in canvas units but rastered for the screen. At scale 2, font size 20 has to
// use the atlas for size 40, so glyph texels match screen pixels, while PreferredSize stays in
// canvas units and reports half of the larger glyph's advance.
TEST(UiText, ScaledCanvasRastersGlyphsAtTheirScreenSize) {
    engine::UiSystem ui;
    ui.SetScreenSize({2560, 1440});  // twice the reference resolution
    engine::Canvas& canvas = ui.CreateCanvas("hud");
    auto& label = canvas.AddChild<engine::Text>("label");
    label.SetFontSize(20);
    label.SetText("H");
    const Batch2D& list = ui.BuildDrawList();
    ASSERT_EQ(list.Commands().size(), 1u);
    engine::SizedFont& doubled = label.GetFont().AtSize(40);
    EXPECT_EQ(list.Commands()[0].texture, &doubled.Atlas());
    const float screenHeight = list.Vertices()[2].position.y - list.Vertices()[0].position.y;
    EXPECT_FLOAT_EQ(screenHeight, doubled.GetGlyph('H').size.y) << "one texel per pixel";
    EXPECT_NEAR(label.PreferredSize().x, doubled.GetGlyph('H').advance / 2.0f, 1e-4f) << "canvas units";
}

TEST(UiTextureFile, ReadsAPngAndNamesAMissingFile) {
    // The process id keeps test programs that run at the same time from writing to the same file.
    const auto path =
        std::filesystem::temp_directory_path() / ("ui-sprite-" + std::to_string(::getpid()) + ".png");
    // Two RGBA pixels in one row: opaque red, then green at alpha 128. The green must come back as
    // 255, so colour is not multiplied by alpha on the way.
    const std::vector<std::uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 128};
    engine::WritePng(path.string(), 2, 1, pixels);
    const auto texture = engine::LoadUiTexture(path);
    EXPECT_EQ(texture->width, 2);
    EXPECT_EQ(texture->height, 1);
    EXPECT_EQ(texture->pixels, pixels);
    std::filesystem::remove(path);
    // Caught by hand because the message must contain the path that could not be read.
    try {
        engine::LoadUiTexture("/no/such/sprite.png");
        FAIL() << "no error";
    } catch (const engine::ArgumentException& error) {
        EXPECT_NE(std::string(error.what()).find("/no/such/sprite.png"), std::string::npos);
    }
}

}  // namespace
