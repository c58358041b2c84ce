/*
 * Steps the world by whole frames of one fixed delta, by count or by time.
 */
#include "Engine/Core/HeadlessDriver.h"

#include "Engine/Core/World.h"

namespace engine {

void HeadlessDriver::RunFrames(std::int64_t frames) {
    for (std::int64_t i = 0; i < frames; ++i) _world.RunFrame(_frameDelta);
}

void HeadlessDriver::RunFor(double seconds) {
    // The small tolerance keeps rounding in the summed time from costing an extra frame.
    const double end = _world.GetTime().UnscaledTime() + seconds - 1e-9;
    while (_world.GetTime().UnscaledTime() < end) _world.RunFrame(_frameDelta);
}

}  // namespace engine
