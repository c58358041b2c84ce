#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// Frame times and draw calls of a run, summarised at the end: median and 99th percentile.
class FrameStats {
public:
    explicit FrameStats(std::size_t expectedFrames = 4096) {
        _frameMs.reserve(expectedFrames);
        _drawCalls.reserve(expectedFrames);
    }

    void Record(double frameMilliseconds, int drawCalls);

    std::size_t Frames() const { return _frameMs.size(); }
    double MedianMs() const { return Percentile(_frameMs, 0.5); }
    double P99Ms() const { return Percentile(_frameMs, 0.99); }
    double MedianDrawCalls() const;
    int MaxDrawCalls() const;

    // "frames=N median_ms=.. p99_ms=.. fps=.. draw_calls_median=.. draw_calls_max=.."
    std::string Summary() const;

    // Nearest-rank percentile (fraction in 0..1); 0 for no samples.
    static double Percentile(std::vector<double> values, double fraction);

private:
    std::vector<double> _frameMs;
    std::vector<double> _drawCalls;
};

}  // namespace engine
