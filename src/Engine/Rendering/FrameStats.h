#pragma once

#include "Engine/Util/LogHistogram.h"

#include <cstdint>
#include <string>

namespace engine {

// Frame times and draw calls of a run, summarised at the end: median and 99th percentile, each
// within 1% of the exact figure. The size is fixed, so an endless run costs no more memory.
class FrameStats {
public:
    void Record(double frameMilliseconds, int drawCalls);

    std::uint64_t Frames() const { return _frameMs.Count(); }
    double MedianMs() const { return _frameMs.Percentile(0.5); }
    double P99Ms() const { return _frameMs.Percentile(0.99); }
    // Whole numbers: the histogram's figure rounded.
    double MedianDrawCalls() const;
    int MaxDrawCalls() const { return static_cast<int>(_drawCalls.Max()); }

    // "frames=N median_ms=.. p99_ms=.. fps=.. draw_calls_median=.. draw_calls_max=.."
    std::string Summary() const;

private:
    LogHistogram _frameMs;
    LogHistogram _drawCalls;
};

}  // namespace engine
