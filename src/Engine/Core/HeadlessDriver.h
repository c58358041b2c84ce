#pragma once

#include <cstdint>

namespace engine {

class World;

// Runs frames without a window at a fixed frame delta, so two runs agree.
class HeadlessDriver {
public:
    static constexpr float kDefaultFrameDelta = 1.0f / 60.0f;

    explicit HeadlessDriver(World& world, float frameDelta = kDefaultFrameDelta)
        : _world(world), _frameDelta(frameDelta) {}

    void RunFrames(std::int64_t frames);
    // Runs whole frames until at least this much unscaled time has passed.
    void RunFor(double seconds);
    float FrameDelta() const { return _frameDelta; }

private:
    World& _world;
    float _frameDelta;
};

}  // namespace engine
