#include "Engine/Util/Random.h"

namespace engine {

namespace {
// Fixed, so a run that never seeds is still reproducible.
constexpr std::uint64_t kStartSeed = 0x853c49e6748fea9bULL;
}  // namespace

RandomGenerator& Random::Generator() {
    static RandomGenerator generator(kStartSeed);
    return generator;
}

void Random::InitState(std::uint64_t seed) {
    Generator().Seed(seed);
}

}  // namespace engine
