/*
 * Advances the clocks: BeginFrame banks scaled time, and TakeFixedStep spends it one physics step
 * per call until it returns false.
 */
#include "Engine/Core/Time.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <string>

namespace engine {

void Time::SetTimeScale(float scale) {
    // Written negated so that NaN is rejected too.
    if (!(scale >= 0)) {
        throw ArgumentOutOfRangeException("scale", "Time scale must not be negative.", std::to_string(scale));
    }
    _timeScale = scale;
}

void Time::BeginFrame(float unscaledDelta) {
    unscaledDelta = std::max(unscaledDelta, 0.0f);
    ++_frameCount;
    _unscaledDeltaTime = unscaledDelta;
    _unscaledTime += unscaledDelta;
    // Capped before scaling: a delta of 1 with cap 0.333 and scale 2 gives 0.666.
    _deltaTime = std::min(unscaledDelta, _maximumDeltaTime) * _timeScale;
    _time += _deltaTime;
    _fixedAccumulator += _deltaTime;
}

bool Time::TakeFixedStep() {
    // A little slack so that a frame of exactly one step length is not lost to rounding.
    constexpr double kSlack = 1e-6;
    if (_fixedAccumulator + kSlack < _fixedDeltaTime) {
        _inFixedStep = false;
        return false;
    }
    // The slack can push this just below zero, hence the clamp.
    _fixedAccumulator = std::max(0.0, _fixedAccumulator - _fixedDeltaTime);
    _fixedTime += _fixedDeltaTime;
    _inFixedStep = true;
    return true;
}

}  // namespace engine
