#pragma once

#include <cmath>

namespace game {

// A load's progress (0..1) as the whole percentage shown, halves to even: 0.125 reads 12.
inline int LoadingPercent(float progress) {
    return static_cast<int>(std::nearbyint(static_cast<double>(progress) * 100.0));
}

}  // namespace game
