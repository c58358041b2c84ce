#pragma once

namespace engine {

// The frame rate the windowed loop aims at: it waits out the rest of each frame's share of a
// second. 0 (the default) runs as fast as the machine allows.
class FrameRate {
public:
    static int Target() { return _target; }
    // Negative values mean "no limit", like 0.
    static void SetTarget(int framesPerSecond) { _target = framesPerSecond > 0 ? framesPerSecond : 0; }

private:
    static inline int _target = 0;
};

}  // namespace engine
