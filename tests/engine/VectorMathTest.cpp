/*
 * Checks vector helpers against results worked out by hand. Positions that may carry rounding
 * error are compared by the length of the difference, so one tolerance covers all three axes,
 * while results that must land on the target use plain equality. Angles are in degrees.
 */
#include "Engine/Math/Vector.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace {

void ExpectVecNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

TEST(VectorMath, MoveTowardsStepsAlongTheLineAndLandsExactly) {
    // The target is 5 units away, so a step of 1 covers a fifth of the line: (3, 4, 0) / 5 = (0.6,
    // 0.8, 0).
    ExpectVecNear(engine::MoveTowards({0, 0, 0}, {3, 4, 0}, 1.0f), {0.6f, 0.8f, 0});
    EXPECT_EQ(engine::MoveTowards({0, 0, 0}, {3, 4, 0}, 10.0f), glm::vec3(3, 4, 0));
    // Start and target coincide, so a direction made by dividing by the distance would be NaN and
    // fail the equality.
    EXPECT_EQ(engine::MoveTowards({1, 2, 3}, {1, 2, 3}, 0.0f), glm::vec3(1, 2, 3));
}

TEST(VectorMath, SignedAngleAboutUpIsPositiveToTheRight) {
    EXPECT_NEAR(engine::SignedAngle(engine::kForward, engine::kRight, engine::kUp), 90.0f, 1e-4f);
    EXPECT_NEAR(engine::SignedAngle(engine::kForward, -engine::kRight, engine::kUp), -90.0f, 1e-4f);
    EXPECT_NEAR(engine::SignedAngle(engine::kForward, {1, 0, -1}, engine::kUp), 135.0f, 1e-4f);
    // Flipping the axis flips the sign.
    EXPECT_NEAR(engine::SignedAngle(engine::kForward, engine::kRight, -engine::kUp), -90.0f, 1e-4f);
}

TEST(VectorMath, AngleIsUnsignedAndZeroForZeroVectors) {
    EXPECT_NEAR(engine::Angle(engine::kForward, glm::vec3(1, 0, 1)), 45.0f, 1e-4f);
    EXPECT_NEAR(engine::Angle(engine::kForward, -engine::kForward), 180.0f, 1e-4f);
    EXPECT_EQ(engine::Angle(glm::vec3(0), engine::kForward), 0.0f);
}

TEST(VectorMath, SmoothDampFollowsTheSameSpringAsTheFloatForm) {
    glm::vec3 velocity{0.0f};
    const glm::vec3 position = engine::SmoothDamp({0, 0, 0}, {10, 0, 0}, velocity, 1.0f, 0.1f);
    ExpectVecNear(position, {0.172636f, 0, 0}, 1e-4f);
    ExpectVecNear(velocity, {3.275788f, 0, 0}, 1e-4f);

    // Max speed limits the length of the whole vector, not each axis.
    glm::vec3 p{0.0f};
    velocity = glm::vec3{0.0f};
    // Fifty steps of 0.02 s make one second, so at 2 units per second the point may end at most 2
    // units out; a limit on each axis would allow about 2.83.
    for (int i = 0; i < 50; ++i) p = engine::SmoothDamp(p, {100, 100, 0}, velocity, 1.0f, 0.02f, 2.0f);
    EXPECT_LE(glm::length(p), 2.0f + 1e-3f);
    EXPECT_NEAR(p.x, p.y, 1e-4f);
}

}  // namespace
