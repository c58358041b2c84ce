/*
 * Checks the frame statistics against exact figures computed from all samples, and the PNG writer
 * and reader against each other. The statistics part feeds long generated runs to the recorder and
 * to a plain list, then compares median and 99th percentile. The PNG part writes a tiny picture,
 * reads it back, and tries a wrong size and unreachable paths.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Rendering/FrameStats.h"
#include "Engine/Rendering/PngWriter.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Takes a copy because it sorts. The rank counts from 1: for five values and a fraction of 0.5,
// ceil(2.5) is 3, so index 2 is returned. The clamp lifts rank 0 to 1 for a fraction of zero. The
// list must not be empty.
double NearestRank(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

// The fixed-size figures stay within 1% of the exact nearest-rank ones, whatever the shape of
// the run: steady, spread over decades, a few long hitches, or all alike.
TEST(FrameStats, MedianAndP99AreWithinOnePercentOfTheNearestRank) {
    std::mt19937 random(5);
    std::lognormal_distribution<double> spread(1.0, 1.5);
    std::uniform_real_distribution<double> steady(15.0, 18.0);
    std::uniform_real_distribution<double> hitch(40.0, 400.0);
    // The random runs share one generator with a fixed seed, so their order affects the samples.
    // With a hitch in every fiftieth frame, 2% of the frames are slow, which puts the 99th
    // percentile among the hitches and the median among the steady ones.
    const std::vector<std::pair<const char*, std::function<double(int)>>> runs = {
        {"one to a hundred", [](int i) { return double(i % 100 + 1); }},
        {"spread over decades", [&](int) { return spread(random); }},
        {"steady with a hitch in fifty", [&](int i) { return i % 50 == 0 ? hitch(random) : steady(random); }},
        {"all alike", [](int) { return 16.6667; }},
        {"tiny", [&](int) { return steady(random) * 1e-3; }},
    };
    for (const auto& [name, sample] : runs) {
        SCOPED_TRACE(name);
        FrameStats stats;
        std::vector<double> all;
        for (int i = 0; i < 200000; ++i) {
            all.push_back(sample(i));
            stats.Record(all.back(), 11);
        }
        EXPECT_EQ(stats.Frames(), all.size());
        // The tolerance scales with the exact value, so the tiny run, at around 0.016 ms, is held
        // to the same 1% as the others.
        EXPECT_NEAR(stats.MedianMs(), NearestRank(all, 0.5), NearestRank(all, 0.5) * 0.01);
        EXPECT_NEAR(stats.P99Ms(), NearestRank(all, 0.99), NearestRank(all, 0.99) * 0.01);
        EXPECT_EQ(stats.MedianDrawCalls(), 11.0);
    }
}

TEST(FrameStats, SummaryGivesTheFiguresAndAnEmptyRunGivesZeros) {
    FrameStats stats;
    // Fifty frames with 20 draw calls, fifty with 30 and the hitch with 90 make 101, whose middle
    // one, the 51st, has 30.
    for (int i = 1; i <= 100; ++i) stats.Record(double(i), i <= 50 ? 20 : 30);
    stats.Record(1000.0, 90);  // one hitch
    EXPECT_EQ(stats.Frames(), 101u);
    EXPECT_EQ(stats.MedianDrawCalls(), 30.0);
    EXPECT_EQ(stats.MaxDrawCalls(), 90);
    EXPECT_EQ(stats.Summary(),
              fmt::format("frames=101 median_ms={:.2f} p99_ms={:.2f} fps={:.1f} draw_calls_median=30 "
                          "draw_calls_max=90",
                          stats.MedianMs(), stats.P99Ms(), 1000.0 / stats.MedianMs()));
    // With no frames the median is zero, so the frame rate must be given as 0.0 rather than
    // divided out.
    EXPECT_EQ(FrameStats().Summary(),
              "frames=0 median_ms=0.00 p99_ms=0.00 fps=0.0 draw_calls_median=0 draw_calls_max=0");
}

TEST(Png, RoundTripsPixelsAndRejectsBadInput) {
    const std::string path = ::testing::TempDir() + "roundtrip-" + std::to_string(getpid()) + ".png";
    std::vector<std::uint8_t> pixels(3 * 2 * 4);
    // The 24 bytes run from 0 to 230 in steps of 10, all different, so swapped channels, pixels or
    // rows would show.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::uint8_t(i * 10);
    WritePng(path, 3, 2, pixels);
    int width = 0, height = 0;
    EXPECT_EQ(ReadPng(path, width, height), pixels);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);
    std::remove(path.c_str());

    // Four by two pixels need 32 bytes and only 24 are given, which is a caller's mistake. The
    // path failures below raise a different exception type.
    EXPECT_THROW(WritePng(path, 4, 2, pixels), ArgumentException);
    EXPECT_THROW(WritePng("/nonexistent/dir/x.png", 3, 2, pixels), InvalidOperationException);
    EXPECT_THROW(ReadPng("/nonexistent/x.png", width, height), InvalidOperationException);
}

}  // namespace
}  // namespace engine
