#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// Counts of positive samples in buckets 2% wide on a log scale, so any percentile comes back
// within 1% of the exact nearest-rank one while memory stays the same over any run length.
// Samples below the smallest bucket count as that bucket, above the largest as the largest;
// zero and negative samples count as zero.
class LogHistogram {
public:
    static constexpr double kSmallest = 1e-4;
    static constexpr double kLargest = 1e6;

    void Add(double value);

    std::uint64_t Count() const { return _count; }
    double Min() const { return _count > 0 ? _min : 0.0; }
    double Max() const { return _count > 0 ? _max : 0.0; }
    // Nearest rank (fraction in 0..1), within 1% of the exact value; 0 for no samples.
    double Percentile(double fraction) const;

private:
    // ceil(log(kLargest / kSmallest) / log(1.02)) buckets cover the range.
    static constexpr std::size_t kBuckets = 1163;

    std::array<std::uint64_t, kBuckets> _buckets{};
    std::uint64_t _zeros = 0;
    std::uint64_t _count = 0;
    double _min = 0.0;
    double _max = 0.0;
};

}  // namespace engine
