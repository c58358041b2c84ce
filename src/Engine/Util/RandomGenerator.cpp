#include "Engine/Util/RandomGenerator.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec4.hpp>

namespace engine {

RandomGenerator::RandomGenerator(std::uint64_t seed, std::uint64_t stream) {
    Seed(seed, stream);
}

void RandomGenerator::Seed(std::uint64_t seed, std::uint64_t stream) {
    _state = 0;
    _increment = (stream << 1u) | 1u;
    NextUInt();
    _state += seed;
    NextUInt();
}

std::uint32_t RandomGenerator::NextUInt() {
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + _increment;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float RandomGenerator::Value01() {
    // 24 bits fit a float exactly, so 0 and 1 are both reachable.
    return static_cast<float>(NextUInt() >> 8u) * (1.0f / 16777215.0f);
}

float RandomGenerator::Range(float min, float max) {
    const float value = min + (max - min) * Value01();
    // Rounding must not push the result out of the closed range.
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
    // Reject the few low values that would make the modulo favour small results.
    const std::uint32_t threshold = (0u - span) % span;
    std::uint32_t bits = NextUInt();
    while (bits < threshold) bits = NextUInt();
    return static_cast<int>(static_cast<std::int64_t>(min) + bits % span);
}

glm::vec2 RandomGenerator::InsideUnitCircle() {
    for (;;) {
        const glm::vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 RandomGenerator::InsideUnitSphere() {
    for (;;) {
        const glm::vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

glm::vec3 RandomGenerator::OnUnitSphere() {
    // A point of the ball, pushed out: uniform in direction, unless it is too
    // close to the centre to have one.
    for (;;) {
        const glm::vec3 p = InsideUnitSphere();
        const float lengthSquared = glm::dot(p, p);
        if (lengthSquared > 1e-6f) return p / std::sqrt(lengthSquared);
    }
}

glm::quat RandomGenerator::RandomRotation() {
    // Uniform on the 4D unit sphere is uniform over rotations.
    for (;;) {
        const glm::vec4 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        const float lengthSquared = glm::dot(p, p);
        if (lengthSquared > 1e-6f && lengthSquared <= 1.0f) {
            const glm::vec4 q = p / std::sqrt(lengthSquared);
            return glm::quat(q.w, q.x, q.y, q.z);
        }
    }
}

}  // namespace engine
