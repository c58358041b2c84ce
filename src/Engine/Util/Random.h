#pragma once

#include "Engine/Util/RandomGenerator.h"

#include <cstdint>

namespace engine {

// The engine's one shared random source. Seed it once at start-up (or in a
// test) and a run with the same input is the same run. Main thread only:
// worker threads keep a RandomGenerator of their own.
class Random {
public:
    static void InitState(std::uint64_t seed);
    static RandomGenerator& Generator();

    static float Value01() { return Generator().Value01(); }
    static float Range(float min, float max) { return Generator().Range(min, max); }
    static int Range(int min, int max) { return Generator().Range(min, max); }
    static glm::vec2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
    static glm::vec3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }
    static glm::vec3 OnUnitSphere() { return Generator().OnUnitSphere(); }
    static glm::quat RandomRotation() { return Generator().RandomRotation(); }
};

}  // namespace engine
