/*
 * Counts a lie down by frame time; the stun holds while any time is left.
 */
#include "Plugins/App/Characters/Movement/Laying.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/World.h"

#include <algorithm>
#include <string>

namespace game {

void Laying::LayFor(float duration) {
    if (duration < 0.0f)
        throw engine::ArgumentOutOfRangeException("duration", "Duration cannot be negative.",
                                                  std::to_string(duration));
    // Overlapping requests do not add up: with 2 s left, asking for 3 gives 3, not 5.
    _remainingTime = std::max(_remainingTime, duration);
}

void Laying::Update() {
    if (_remainingTime > 0.0f) _remainingTime -= GetWorld().GetTime().DeltaTime();
}

}  // namespace game
