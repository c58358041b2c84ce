/*
 * Converts and combines 64-bit scores, landing on the nearest end of the range when a result does
 * not fit.
 */
#include "Plugins/App/MoneyAndScores/Types/ScoreMath.h"

#include <cmath>
#include <limits>

namespace game {

namespace {
using Limits = std::numeric_limits<std::int64_t>;
// 2^63, exactly representable; the smallest double that no int64 can hold.
constexpr double kTwoTo63 = 9223372036854775808.0;
}  // namespace

std::int64_t ScoreMath::Floor(double value) {
    if (std::isnan(value)) return 0;
    const double floored = std::floor(value);
    // Casting an out-of-range double to an integer is undefined, so both ends are caught first.
    // -2^63 itself fits, hence the strict comparison for the lower end.
    if (floored >= kTwoTo63) return Limits::max();
    if (floored < -kTwoTo63) return Limits::min();
    return static_cast<std::int64_t>(floored);
}

std::int64_t ScoreMath::Add(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    // A sum overflows only when both operands have the same sign, so the sign of b tells which end
    // was crossed.
    return b > 0 ? Limits::max() : Limits::min();
}

std::int64_t ScoreMath::Subtract(std::int64_t a, std::int64_t b) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    // Taking away a negative b can only overflow upwards: max - (-1) gives max.
    return b < 0 ? Limits::max() : Limits::min();
}

}  // namespace game
