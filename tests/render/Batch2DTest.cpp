/*
 * Checks the geometry a 2D batch records, without drawing it. Rectangles and text go in as quads
 * of four vertices and six indices, and neighbouring quads share a command while texture and clip
 * stay the same. The tests read the commands and vertices back to check merging, texture
 * coordinates, text placement and characters outside ASCII.
 */
#include "Engine/Input/Utf8.h"
#include "Engine/Rendering/Batch2D.h"
#include "Engine/Rendering/Font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

TEST(Batch2D, MergesQuadsUntilTheTextureOrClipChanges) {
    SizedFont& font = Font::Default()->AtSize(16);
    Batch2D batch;
    batch.AddRect({{0, 0}, {10, 10}}, {1, 1, 1, 1});
    batch.AddRect({{20, 0}, {30, 10}}, {1, 1, 1, 1});
    // Glyphs sample the font atlas while the rectangles have no texture, so a second command
    // starts here.
    batch.AddText(font, {0, 20}, "Hi", {1, 1, 1, 1});
    batch.SetClip({{0, 0}, {50, 50}});
    // Same font and text as before: only the clip differs, and that alone must open a third
    // command.
    batch.AddText(font, {0, 20}, "Hi", {1, 1, 1, 1});
    batch.AddRect({{0, 0}, {1, 1}}, {1, 1, 1, 0});  // invisible: nothing recorded

    const auto& commands = batch.Commands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].texture, nullptr);
    EXPECT_EQ(commands[0].indexCount, 12u) << "both rectangles in one command";
    EXPECT_EQ(commands[0].clip, ScreenRect::Unbounded());
    EXPECT_EQ(commands[1].texture, &font.Atlas());
    EXPECT_EQ(commands[1].indexCount, 12u) << "two glyphs";
    EXPECT_EQ(commands[2].clip, (ScreenRect{{0, 0}, {50, 50}}));
    EXPECT_EQ(commands[2].firstIndex, commands[1].firstIndex + commands[1].indexCount);
    // Two rectangles and two glyphs from each of the two texts make six quads. The rectangle with
    // zero alpha adds none.
    EXPECT_EQ(batch.Vertices().size(), 6u * 4u);

    batch.Clear();
    EXPECT_TRUE(batch.Commands().empty());
    EXPECT_TRUE(batch.Vertices().empty());
    EXPECT_EQ(batch.Clip(), ScreenRect::Unbounded()) << "a new frame starts unclipped";
}

// Positions grow upwards but picture rows run downwards, so v is swapped: the lower-left corner
// takes the larger v, 1.0, and the upper-right the smaller, 0.5.
TEST(Batch2D, RectangleUvsFollowThePixelRowsDownwards) {
    Texture2D texture;
    Batch2D batch;
    batch.AddRect({{10, 20}, {30, 60}}, {1, 1, 1, 1}, &texture, {0.25f, 0.5f}, {0.75f, 1.0f});
    ASSERT_EQ(batch.Vertices().size(), 4u);
    const Vertex2D& lowerLeft = batch.Vertices()[0];
    const Vertex2D& upperRight = batch.Vertices()[2];
    EXPECT_EQ(lowerLeft.position, glm::vec2(10, 20));
    EXPECT_EQ(lowerLeft.uv, glm::vec2(0.25f, 1.0f)) << "the bottom row of the picture";
    EXPECT_EQ(upperRight.position, glm::vec2(30, 60));
    EXPECT_EQ(upperRight.uv, glm::vec2(0.75f, 0.5f));
}

TEST(Batch2D, TextSitsInItsLineBoxAndMatchesTheMeasuredWidth) {
    const auto font = Font::Default();
    SizedFont& size = font->AtSize(32);
    Batch2D batch;
    batch.AddText(size, {100, 200}, "Hg", {1, 1, 1, 1});
    ASSERT_EQ(batch.Vertices().size(), 8u);
    // Collects the rightmost edge of the text, which must lie past the width of "H" alone yet
    // within the measured width of "Hg".
    float right = 0.0f;
    for (const Vertex2D& v : batch.Vertices()) {
        EXPECT_GE(v.position.x, 100.0f);
        EXPECT_GE(v.position.y, 200.0f) << "the descender of g stays above the box's bottom";
        EXPECT_LE(v.position.y, 200.0f + size.LineHeight());
        right = std::max(right, v.position.x);
    }
    EXPECT_LE(right, 100.0f + font->Measure("Hg", 32).x);
    EXPECT_GT(right, 100.0f + font->Measure("H", 32).x) << "the g follows the H";
}

TEST(Batch2D, TextDrawsCharactersBeyondAscii) {
    SizedFont& font = Font::Default()->AtSize(16);
    const Glyph& replacement = font.GetGlyph(kUtf8Replacement);
    Batch2D batch;
    batch.AddText(font, {0, 0}, "é→", {1, 1, 1, 1});
    // The two characters take two and three bytes in UTF-8. Reading byte by byte would give five
    // quads and 20 vertices instead of 8.
    ASSERT_EQ(batch.Vertices().size(), 8u) << "one quad per character";
    const std::array<char32_t, 2> characters{U'é', U'→'};
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const Glyph& glyph = font.GetGlyph(characters[i]);
        EXPECT_NE(glyph.uvMin, replacement.uvMin)
            << "a glyph of its own for U+" << std::hex << std::uint32_t(characters[i]);
        // Vertex 3 of a quad is its upper-left corner, so the second character's is vertex 7.
        EXPECT_EQ(batch.Vertices()[i * 4 + 3].uv, glyph.uvMin) << "upper-left corner samples the glyph";
    }
}

}  // namespace
}  // namespace engine
