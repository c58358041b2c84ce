#pragma once

#include <cstdint>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

// A seeded source of random numbers that gives the same sequence on every
// machine and standard library: PCG32 (XSH-RR) for the bits, and only
// arithmetic and square roots (no trigonometry) to shape them.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed, std::uint64_t stream = kDefaultStream);

    void Seed(std::uint64_t seed, std::uint64_t stream = kDefaultStream);

    std::uint32_t NextUInt();

    // Uniform in 0..1, both ends included.
    float Value01();
    // Uniform in min..max, both ends included (either order).
    float Range(float min, float max);
    // Uniform in min..max-1; min when the range is empty (max <= min).
    int Range(int min, int max);

    // Uniform in the unit disc and ball, and on the unit sphere.
    glm::vec2 InsideUnitCircle();
    glm::vec3 InsideUnitSphere();
    glm::vec3 OnUnitSphere();
    // Uniformly distributed over all rotations.
    glm::quat RandomRotation();

    static constexpr std::uint64_t kDefaultStream = 0xda3e39cb94b95bdbULL;

private:
    std::uint64_t _state = 0;
    std::uint64_t _increment = 0;
};

}  // namespace engine
