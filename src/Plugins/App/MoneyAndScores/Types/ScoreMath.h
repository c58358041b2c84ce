#pragma once

#include <cstdint>

namespace game {

// Score and money arithmetic that stays defined at the edges: the sums saturate at the ends of
// the 64-bit range instead of overflowing.
struct ScoreMath {
    // Rounded down; NaN gives 0, values beyond the range (infinities too) give its ends.
    static std::int64_t Floor(double value);
    static std::int64_t Add(std::int64_t a, std::int64_t b);
    static std::int64_t Subtract(std::int64_t a, std::int64_t b);
};

}  // namespace game
