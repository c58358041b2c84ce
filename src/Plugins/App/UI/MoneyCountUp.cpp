/*
 * Moves a shown amount towards a target in steps, keeping an exact integer beside the running
 * double because doubles cannot hold every 64-bit amount.
 */
#include "Plugins/App/UI/MoneyCountUp.h"

#include "Plugins/App/UI/Formatting/DesignerFormat.h"

#include <cmath>

namespace game {

void MoneyCountUp::Snap(std::int64_t money) {
    _exact = money;
    _current = static_cast<double>(money);
    _atExact = true;
    _target.reset();
}

double MoneyCountUp::Distance() const {
    return _target ? std::abs(static_cast<double>(*_target) - _current) : 0.0;
}

MoneyCountUp::Trend MoneyCountUp::Advance(double step) {
    if (!_target) return Trend::Steady;
    const double target = static_cast<double>(*_target);
    // Written as a negation so that NaN is also turned into 0, along with negative steps.
    if (!(step > 0.0)) step = 0.0;
    if (std::abs(target - _current) <= step || _current == target) {
        // Landing through Snap avoids overshoot: at 95 with target 100, a step of 10 gives exactly
        // 100.
        Snap(*_target);
        return Trend::Steady;
    }
    const Trend trend = target > _current ? Trend::Up : Trend::Down;
    _current += trend == Trend::Up ? step : -step;
    _atExact = false;
    return trend;
}

std::int64_t MoneyCountUp::Shown() const {
    return _atExact ? _exact : static_cast<std::int64_t>(RoundHalfToEven(_current));
}

}  // namespace game
