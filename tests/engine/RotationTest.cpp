/*
 * Checks the engine's rotation helpers in a left-handed world, where positive yaw turns forward to
 * the right. Two helpers compare results, one by the distance between vectors and one by the angle
 * between rotations, so rounding does not matter. Later tests take their expected values from
 * Euler, which the first two pin against plain direction vectors.
 */
#include "Engine/Math/Rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace {

using engine::Euler;
using engine::kForward;
using engine::kRight;
using engine::kUp;

void ExpectVecNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-5f) {
    EXPECT_LT(glm::length(actual - expected), tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
        << expected.y << ", " << expected.z << ")";
}

// Compares by angle rather than by component, because q and -q have opposite components yet turn a
// vector the same way.
void ExpectSameRotation(glm::quat actual, glm::quat expected, float degrees = 0.01f) {
    EXPECT_LT(engine::Angle(actual, expected), degrees);
}

TEST(Rotation, EulerAxesFollowTheLeftHandedWorld) {
    ExpectVecNear(Euler(0, 90, 0) * kForward, kRight);  // yaw right
    ExpectVecNear(Euler(90, 0, 0) * kForward, -kUp);    // pitch down
    ExpectVecNear(Euler(0, 0, 90) * kRight, kUp);       // roll
    ExpectVecNear(engine::AngleAxis(90, kUp) * kForward, kRight);
    ExpectSameRotation(engine::AngleAxis(45, glm::vec3(0)), engine::kIdentityRotation);
}

TEST(Rotation, EulerAppliesRollThenPitchThenYaw) {
    // Pitch before yaw: forward goes down and stays down.
    ExpectVecNear(Euler(90, 90, 0) * kForward, -kUp);
    // Roll before yaw: right goes up and stays up.
    ExpectVecNear(Euler(0, 90, 90) * kRight, kUp);
    // In a quaternion product the rightmost factor acts first, so this spells out roll, pitch,
    // yaw.
    ExpectSameRotation(Euler(10, 20, 30), Euler(0, 20, 0) * Euler(10, 0, 0) * Euler(0, 0, 30));
}

TEST(Rotation, EulerAnglesReadsBackInZeroTo360) {
    struct Case {
        glm::vec3 in, out;
    };
    // Pitch stays within 90 degrees either way, because a rotation pitched further also has a
    // triple inside that range and need not read back as written.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-10, 200, 350}, {350, 200, 350}}, {{45, -90, 0}, {45, 270, 0}},
        {{0, 0, 0}, {0, 0, 0}},       {{0, 720, -30}, {0, 0, 330}},       {{-60, 179, 5}, {300, 179, 5}},
    };
    for (const Case& c : cases) {
        const glm::vec3 angles = engine::EulerAngles(Euler(c.in));
        for (int axis = 0; axis < 3; ++axis) {
            // 359.99 and 0 are the same angle.
            const float error = std::fabs(std::remainder(angles[axis] - c.out[axis], 360.0f));
            EXPECT_LT(error, 0.01f) << "axis " << axis << " of (" << c.in.x << ", " << c.in.y << ", "
                                    << c.in.z << ") read back as " << angles[axis];
            // The wrapped error above would accept -10 where 350 is expected, so the range needs
            // its own check.
            EXPECT_GE(angles[axis], 0.0f);
            EXPECT_LT(angles[axis], 360.0f);
        }
    }
}

TEST(Rotation, EulerAnglesStaysTrueNearAndAtStraightDown) {
    for (const glm::vec3 in :
         {glm::vec3(90, 30, 20), glm::vec3(-90, 10, 0), glm::vec3(89.5f, 40, 20), glm::vec3(89.99f, 0, 45)}) {
        const glm::quat q = Euler(in);
        // At a pitch of 90, yaw and roll turn about the same line: (90, 30, 20) and (90, 10, 0)
        // are one rotation. The angles may differ from the input, so the rebuilt rotation is
        // compared instead.
        ExpectSameRotation(Euler(engine::EulerAngles(q)), q, 0.05f);
    }
    EXPECT_NEAR(engine::EulerAngles(Euler(90, 30, 0)).x, 90.0f, 0.01f);
}

TEST(Rotation, LookRotationPointsForwardAndKeepsUp) {
    ExpectSameRotation(engine::LookRotation(kRight), Euler(0, 90, 0));
    ExpectSameRotation(engine::LookRotation({0, 0, -3}), Euler(0, 180, 0));
    ExpectSameRotation(engine::LookRotation({0, -1, 1}), Euler(45, 0, 0));
    ExpectSameRotation(engine::LookRotation(kForward, {0, 2, 0}), engine::kIdentityRotation);

    const glm::quat sideways = engine::LookRotation(kForward, kRight);
    ExpectVecNear(sideways * kForward, kForward);
    ExpectVecNear(sideways * kUp, kRight);

    // An up that is not square to forward is straightened out.
    const glm::quat tilted = engine::LookRotation({1, 0, 1}, {0, 1, 1});
    ExpectVecNear(tilted * kForward, glm::normalize(glm::vec3(1, 0, 1)));
    EXPECT_NEAR(glm::dot(tilted * kUp, tilted * kForward), 0.0f, 1e-5f);
    // Taking the forward part out of (0, 1, 1) leaves (-0.5, 1, 0.5), whose normalized y is about
    // 0.82. The bound rules out an up that is square to forward but flipped.
    EXPECT_GT((tilted * kUp).y, 0.5f);
}

TEST(Rotation, LookRotationWithoutADirectionKeepsTheFallback) {
    const glm::quat current = Euler(0, 30, 0);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const glm::vec3 forward : {glm::vec3(0), glm::vec3(0, 1, 0), glm::vec3(0, -5, 0),
                                    glm::vec3(1e-8f, 0, 0), glm::vec3(nan, 0, 1)}) {
        ExpectSameRotation(engine::LookRotation(forward, kUp, current), current);
        const glm::quat withDefault = engine::LookRotation(forward);
        EXPECT_FALSE(std::isnan(withDefault.w));
        ExpectSameRotation(withDefault, engine::kIdentityRotation);
    }
    ExpectSameRotation(engine::LookRotation(kForward, glm::vec3(0), current), current);
}

TEST(Rotation, RotateTowardsStepsByDegreesTheShortWay) {
    ExpectSameRotation(engine::RotateTowards(engine::kIdentityRotation, Euler(0, 90, 0), 30),
                       Euler(0, 30, 0));
    // A step larger than the 90 degrees left returns the target itself, hence the exact
    // comparison.
    EXPECT_EQ(engine::RotateTowards(engine::kIdentityRotation, Euler(0, 90, 0), 200), Euler(0, 90, 0));
    // The 20 degrees from 350 to 10 pass through 0, so a step of 5 gives 355; the long way round
    // would give 345.
    ExpectSameRotation(engine::RotateTowards(Euler(0, 350, 0), Euler(0, 10, 0), 5), Euler(0, 355, 0));
    EXPECT_NEAR(engine::Angle(engine::kIdentityRotation, Euler(0, 90, 0)), 90.0f, 1e-3f);
    // q and -q are the same rotation.
    const glm::quat q = Euler(10, 20, 30);
    EXPECT_EQ(engine::Angle(q, -q), 0.0f);
    ExpectSameRotation(engine::Slerp(engine::kIdentityRotation, Euler(0, 90, 0), 0.5f), Euler(0, 45, 0));
}

}  // namespace
