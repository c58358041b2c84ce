#include "Engine/Core/Errors.h"
#include "Engine/Rendering/FrameStats.h"
#include "Engine/Rendering/PngWriter.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdio>

namespace engine {
namespace {

TEST(FrameStats, MedianAndP99ByNearestRank) {
    FrameStats stats;
    for (int i = 1; i <= 100; ++i) stats.Record(double(i), i <= 50 ? 20 : 30);
    stats.Record(1000.0, 90);  // one hitch
    EXPECT_EQ(stats.Frames(), 101u);
    EXPECT_DOUBLE_EQ(stats.MedianMs(), 51.0);
    EXPECT_DOUBLE_EQ(stats.P99Ms(), 100.0);
    EXPECT_DOUBLE_EQ(stats.MedianDrawCalls(), 30.0);
    EXPECT_EQ(stats.MaxDrawCalls(), 90);
    EXPECT_EQ(stats.Summary(),
              "frames=101 median_ms=51.00 p99_ms=100.00 fps=19.6 draw_calls_median=30 draw_calls_max=90");
    EXPECT_EQ(FrameStats().Summary(),
              "frames=0 median_ms=0.00 p99_ms=0.00 fps=0.0 draw_calls_median=0 draw_calls_max=0");
}

TEST(Png, RoundTripsPixelsAndRejectsBadInput) {
    const std::string path = ::testing::TempDir() + "roundtrip-" + std::to_string(getpid()) + ".png";
    std::vector<std::uint8_t> pixels(3 * 2 * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::uint8_t(i * 10);
    WritePng(path, 3, 2, pixels);
    int width = 0, height = 0;
    EXPECT_EQ(ReadPng(path, width, height), pixels);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    std::remove(path.c_str());

    EXPECT_THROW(WritePng(path, 4, 2, pixels), ArgumentException);
    EXPECT_THROW(WritePng("/nonexistent/dir/x.png", 3, 2, pixels), InvalidOperationException);
    EXPECT_THROW(ReadPng("/nonexistent/x.png", width, height), InvalidOperationException);
}

}  // namespace
}  // namespace engine
