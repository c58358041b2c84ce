#pragma once

#include <cstdint>
#include <optional>

namespace game {

// A shown amount of money that counts towards the real one. Kept in a double, so counting past
// 16,777,216 stays whole; snapped or arrived it is the exact 64-bit amount.
class MoneyCountUp {
public:
    enum class Trend : std::int32_t { Steady = 0, Up = 1, Down = 2 };

    void Snap(std::int64_t money);
    void SetTarget(std::int64_t money) { _target = money; }
    bool HasTarget() const { return _target.has_value(); }

    // Moves at most `step` towards the target; on arrival the target is gone and Steady returned.
    Trend Advance(double step);

    double Distance() const;
    // Rounded halves to even while counting.
    std::int64_t Shown() const;

private:
    double _current = 0.0;
    std::int64_t _exact = 0;
    bool _atExact = true;
    std::optional<std::int64_t> _target;
};

}  // namespace game
