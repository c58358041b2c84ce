#pragma once

#include <cstdint>

namespace engine {

enum class Ease : std::int32_t {
    Linear = 0,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

// Eased progress for t in 0 … 1 (clamped); 0 maps to 0 and 1 to 1. The back
// eases overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace engine
