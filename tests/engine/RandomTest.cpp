/*
 * Checks the random generator against a known PCG32 sequence, for repeatable runs from a seed, and
 * for the bounds and evenness of its draws. The statistical tests use fixed seeds, so their
 * results do not change from run to run, and their tolerances allow for ordinary sampling error.
 * The last test compares the shared source with a separate generator of the same seed.
 */
#include "Engine/Util/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

namespace {

using engine::RandomGenerator;

TEST(RandomGenerator, MatchesThePublishedPcg32Sequence) {
    // Reference output of PCG32 seeded with state 42, stream 54.
    RandomGenerator generator(42u, 54u);
    const std::array<std::uint32_t, 6> expected{0xa15c02b7u, 0x7b47f409u, 0xba1d3330u,
                                                0x83d2f293u, 0xbfa4784bu, 0xcbed606eu};
    for (std::uint32_t value : expected) EXPECT_EQ(generator.NextUInt(), value);
}

TEST(RandomGenerator, SameSeedGivesTheSameRunOfEveryKindOfDraw) {
    // Mixes five kinds of draw, 1000 values in all. Since they share one state, a kind that used a
    // varying number of steps would also shift the values after it.
    auto draw = [](std::uint64_t seed) {
        RandomGenerator g(seed);
        std::vector<float> values;
        for (int i = 0; i < 200; ++i) {
            values.push_back(g.Range(-5.0f, 5.0f));
            values.push_back(static_cast<float>(g.Range(0, 1000)));
            values.push_back(g.InsideUnitCircle().y);
            values.push_back(g.OnUnitSphere().z);
            values.push_back(g.RandomRotation().w);
        }
        return values;
    };
    EXPECT_EQ(draw(1234), draw(1234));
    EXPECT_NE(draw(1234), draw(1235));

    RandomGenerator reseeded(99);
    const std::uint32_t first = reseeded.NextUInt();
    reseeded.NextUInt();
    // Two numbers have been drawn by now, so getting the first one again shows that seeding
    // restarts the sequence.
    reseeded.Seed(99);
    EXPECT_EQ(reseeded.NextUInt(), first);
}

TEST(RandomGenerator, IntRangeIsHalfOpenAndEven) {
    RandomGenerator g(7);
    std::array<int, 3> counts{};
    constexpr int kDraws = 30000;
    for (int i = 0; i < kDraws; ++i) {
        const int value = g.Range(0, 3);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 3);
        ++counts[value];
    }
    // Each of the three values should come up about 10000 times, give or take 500.
    for (int count : counts) EXPECT_NEAR(count, kDraws / 3, kDraws / 3 * 0.05);

    bool sawLow = false;
    for (int i = 0; i < 1000; ++i) {
        const int value = g.Range(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 2);
        sawLow |= value == -2;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(g.Range(5, 5), 5);
    // An empty or reversed int range returns its first bound, unlike the float version, which
    // accepts either order.
    EXPECT_EQ(g.Range(5, 1), 5);
    // The width of this range is 2^32 - 1, too large for an int, so the computation must not
    // overflow on it.
    for (int i = 0; i < 100; ++i) EXPECT_LT(g.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(RandomGenerator, FloatRangeIsClosedInEitherOrder) {
    RandomGenerator g(11);
    double sum = 0.0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        // The bounds are reversed on purpose; results must still lie between -1 and 2, both ends
        // allowed.
        const float value = g.Range(2.0f, -1.0f);
        ASSERT_GE(value, -1.0f);
        ASSERT_LE(value, 2.0f);
        const float unit = g.Value01();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        sum += unit;
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
    EXPECT_EQ(g.Range(3.0f, 3.0f), 3.0f);
}

TEST(RandomGenerator, GeometricDrawsAreUniform) {
    RandomGenerator g(3);
    constexpr int kDraws = 20000;
    int innerDisc = 0;
    glm::vec3 sphereMean{0.0f};
    double sphereZSquared = 0.0;
    double rotatedZSquared = 0.0;
    for (int i = 0; i < kDraws; ++i) {
        const glm::vec2 disc = g.InsideUnitCircle();
        ASSERT_LE(glm::dot(disc, disc), 1.0f);
        // Adds 1 for a point within radius 0.5, as 0.25 is that radius squared. Points crowded
        // towards the centre would push the share above a quarter.
        innerDisc += glm::dot(disc, disc) <= 0.25f;

        const glm::vec3 onSphere = g.OnUnitSphere();
        ASSERT_NEAR(glm::length(onSphere), 1.0f, 1e-5f);
        sphereMean += onSphere;
        sphereZSquared += onSphere.z * onSphere.z;

        const glm::quat rotation = g.RandomRotation();
        ASSERT_NEAR(glm::length(rotation), 1.0f, 1e-5f);
        // Turns a fixed axis by the random rotation. If rotations are uniform, the result is a
        // uniform direction and must pass the same check as OnUnitSphere.
        const glm::vec3 turned = rotation * glm::vec3(0, 0, 1);
        rotatedZSquared += turned.z * turned.z;
    }
    // A quarter of the disc's area lies within radius 0.5.
    EXPECT_NEAR(innerDisc / double(kDraws), 0.25, 0.015);
    // Uniform directions cancel out, so their mean lies close to the origin.
    EXPECT_LT(glm::length(sphereMean / float(kDraws)), 0.03f);
    // Each coordinate of a uniform direction has mean square 1/3.
    EXPECT_NEAR(sphereZSquared / kDraws, 1.0 / 3.0, 0.015);
    EXPECT_NEAR(rotatedZSquared / kDraws, 1.0 / 3.0, 0.015);
}

TEST(Random, SharedSourceIsSeededLikeAGenerator) {
    engine::Random::InitState(2024);
    RandomGenerator reference(2024);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(engine::Random::Range(0, 1 << 30), reference.Range(0, 1 << 30));
    // Follows 20 int draws, so it also shows that both sources are still at the same point in the
    // sequence.
    EXPECT_EQ(engine::Random::Range(0.0f, 1.0f), reference.Range(0.0f, 1.0f));
}

}  // namespace
