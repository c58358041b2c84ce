#include "Engine/Util/LogHistogram.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kRatio = 1.02;
const double kLogRatio = std::log(kRatio);

}  // namespace

void LogHistogram::Add(double value) {
    if (std::isnan(value)) return;
    _min = _count == 0 ? value : std::min(_min, value);
    _max = _count == 0 ? value : std::max(_max, value);
    ++_count;
    if (value <= 0.0) {
        ++_zeros;
        return;
    }
    const double index = std::floor(std::log(value / kSmallest) / kLogRatio);
    _buckets[static_cast<std::size_t>(std::clamp(index, 0.0, double(kBuckets - 1)))]++;
}

double LogHistogram::Percentile(double fraction) const {
    if (_count == 0) return 0.0;
    const auto rank = std::clamp<std::uint64_t>(
        static_cast<std::uint64_t>(std::ceil(fraction * double(_count))), 1, _count);
    if (rank <= _zeros) return std::min(0.0, _min);
    std::uint64_t seen = _zeros;
    for (std::size_t i = 0; i < kBuckets; ++i) {
        seen += _buckets[i];
        if (seen < rank) continue;
        // The geometric middle of the bucket is within 1% of anything in it; the extremes are
        // exact, which keeps a run of equal samples exact too.
        const double middle = kSmallest * std::pow(kRatio, double(i) + 0.5);
        return std::clamp(middle, std::max(_min, 0.0), _max);
    }
    return _max;
}

}  // namespace engine
