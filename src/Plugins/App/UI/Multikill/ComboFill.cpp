/*
 * Works out how full the combo ring should be and how it moves there, as pure functions without
 * state.
 */
#include "Plugins/App/UI/Multikill/ComboFill.h"

#include <algorithm>
#include <cmath>

namespace game {

float ComboFill::Target(int kills, std::span<const int> thresholds) {
    if (kills <= 0) return 0.0f;
    int previous = 0;
    for (const int threshold : thresholds) {
        if (threshold == kills) return 1.0f;
        if (threshold > kills) {
            // With thresholds 3 and 6, 4 kills give 1 - 2 / 3, about 0.33.
            return 1.0f - static_cast<float>(threshold - kills) / static_cast<float>(threshold - previous);
        }
        previous = threshold;
    }
    return 1.0f;
}

float ComboFill::Advance(float current, float target, float step) {
    if (Same(current, target)) return current;
    if (current < target) return std::min(current + step, target);
    const float next = current + step;
    // From 1.0 towards 0.33 a step of 0.02 passes 1, so the ring restarts at 0 and then climbs.
    return next > 1.0f ? 0.0f : next;
}

bool ComboFill::Same(float a, float b) {
    return std::abs(a - b) <= 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)});
}

}  // namespace game
