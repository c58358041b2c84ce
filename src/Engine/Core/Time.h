#pragma once

#include <cstdint>

namespace engine {

// Frame time as the game sees it. DeltaTime is scaled and capped; during a physics step it is
// the step length. Unscaled values follow the wall clock of the driver and ignore the scale.
class Time {
public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaximumDeltaTime = 0.333f;

    float DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float MaximumDeltaTime() const { return _maximumDeltaTime; }
    double TimeSinceStart() const { return _inFixedStep ? _fixedTime : _time; }
    double FixedTime() const { return _fixedTime; }
    double UnscaledTime() const { return _unscaledTime; }
    // Frames begun so far: 1 during the first frame.
    std::int64_t FrameCount() const { return _frameCount; }
    bool InFixedStep() const { return _inFixedStep; }
    // How far scaled time has run past the last physics step, in steps (0 .. 1): what smoothing
    // between two physics poses blends by.
    float FixedStepFraction() const { return static_cast<float>(_fixedAccumulator / _fixedDeltaTime); }

    float TimeScale() const { return _timeScale; }
    // 0 stops scaled time and physics steps; must not be negative.
    void SetTimeScale(float scale);

private:
    friend class World;
    Time(float fixedDeltaTime, float maximumDeltaTime)
        : _fixedDeltaTime(fixedDeltaTime), _maximumDeltaTime(maximumDeltaTime) {}

    void BeginFrame(float unscaledDelta);
    // Physics steps owed by the scaled time of this frame.
    bool TakeFixedStep();
    void EndFixedSteps() { _inFixedStep = false; }

    float _fixedDeltaTime;
    float _maximumDeltaTime;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _timeScale = 1;
    double _time = 0;
    double _fixedTime = 0;
    double _unscaledTime = 0;
    double _fixedAccumulator = 0;
    std::int64_t _frameCount = 0;
    bool _inFixedStep = false;
};

}  // namespace engine
