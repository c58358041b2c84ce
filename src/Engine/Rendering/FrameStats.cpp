#include "Engine/Rendering/FrameStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {

void FrameStats::Record(double frameMilliseconds, int drawCalls) {
    _frameMs.push_back(frameMilliseconds);
    _drawCalls.push_back(drawCalls);
}

double FrameStats::Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * double(values.size())));
    return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

double FrameStats::MedianDrawCalls() const {
    return Percentile(_drawCalls, 0.5);
}

int FrameStats::MaxDrawCalls() const {
    return _drawCalls.empty() ? 0 : static_cast<int>(*std::max_element(_drawCalls.begin(), _drawCalls.end()));
}

std::string FrameStats::Summary() const {
    const double median = MedianMs();
    return fmt::format(
        "frames={} median_ms={:.2f} p99_ms={:.2f} fps={:.1f} draw_calls_median={} draw_calls_max={}",
        Frames(), median, P99Ms(), median > 0.0 ? 1000.0 / median : 0.0, MedianDrawCalls(), MaxDrawCalls());
}

}  // namespace engine
