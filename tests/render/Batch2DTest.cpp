#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Batch2D.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Batch2D, MergesQuadsUntilTheTextureOrClipChanges) {
    Batch2D batch;
    batch.AddRect({0, 0, 10, 10}, {});
    batch.AddText({0, 20}, "Hi", 16, {});  // text shares the atlas with rectangles
    batch.AddImage({0, 0, 5, 5}, 7, {0, 0, 1, 1}, {});
    batch.PushClip({0, 0, 50, 50});
    batch.AddRect({0, 0, 100, 100}, {});
    batch.PopClip();
    batch.AddRect({0, 0, 1, 1}, {});

    const auto commands = batch.Commands();
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].texture, 0u);
    EXPECT_EQ(commands[0].vertexCount, 3u * 6u) << "a rectangle and two glyphs";
    EXPECT_EQ(commands[1].texture, 7u);
    EXPECT_TRUE(commands[2].clipped);
    EXPECT_EQ(commands[2].clip, (Rect2D{0, 0, 50, 50}));
    EXPECT_FALSE(commands[3].clipped);
    EXPECT_EQ(commands[3].firstVertex, commands[2].firstVertex + commands[2].vertexCount);
    EXPECT_EQ(batch.Vertices().size(), 6u * 6u);

    batch.Clear();
    EXPECT_TRUE(batch.Commands().empty());
    EXPECT_TRUE(batch.Vertices().empty());
}

TEST(Batch2D, NestedClipsIntersectAndUnbalancedPopThrows) {
    Batch2D batch;
    batch.PushClip({10, 10, 100, 100});
    batch.PushClip({50, 0, 100, 40});
    batch.AddRect({0, 0, 1, 1}, {});
    EXPECT_EQ(batch.Commands().back().clip, (Rect2D{50, 10, 60, 30}));
    batch.PopClip();
    batch.PopClip();
    EXPECT_THROW(batch.PopClip(), InvalidOperationException);
}

TEST(Batch2D, TextMeasuresAndScalesWithHeight) {
    Batch2D batch;
    const glm::vec2 small = batch.MeasureText("Metro Mayhem", 16);
    const glm::vec2 large = batch.MeasureText("Metro Mayhem", 32);
    EXPECT_GT(small.x, 50.0f);
    EXPECT_NEAR(large.x, 2 * small.x, 0.01f);
    EXPECT_FLOAT_EQ(large.y, 32.0f);
    EXPECT_LT(batch.MeasureText("ii", 16).x, batch.MeasureText("WW", 16).x);

    // Glyphs sit inside the line box that starts at the given top-left corner.
    batch.AddText({100, 200}, "Hg", 32, {});
    for (const Vertex2D& v : batch.Vertices()) {
        EXPECT_GE(v.position.x, 100.0f);
        EXPECT_GE(v.position.y, 200.0f - 1.0f);
        EXPECT_LE(v.position.y, 200.0f + 32.0f + 1.0f);
    }
}

TEST(Font, MissingFileIsAClearError) {
    EXPECT_THROW(Font("/nonexistent/font.ttf"), ArgumentException);
}

}  // namespace
}  // namespace engine
