/*
 * Feeds frame times and draw calls into two histograms and formats their percentiles as one line
 * of text.
 */
#include "Engine/Rendering/FrameStats.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

void FrameStats::Record(double frameMilliseconds, int drawCalls) {
    _frameMs.Add(frameMilliseconds);
    _drawCalls.Add(drawCalls);
}

double FrameStats::MedianDrawCalls() const {
    return std::round(_drawCalls.Percentile(0.5));
}

std::string FrameStats::Summary() const {
    const double median = MedianMs();
    // A median of 0 prints fps=0.0 instead of dividing by zero; 20 ms gives 50.0.
    return fmt::format(
        "frames={} median_ms={:.2f} p99_ms={:.2f} fps={:.1f} draw_calls_median={} draw_calls_max={}",
        Frames(), median, P99Ms(), median > 0.0 ? 1000.0 / median : 0.0, MedianDrawCalls(), MaxDrawCalls());
}

}  // namespace engine
