/*
 * Pins the scalar helpers with worked numbers: tolerant comparison, interpolation, wrapping,
 * stepping towards a target and spring smoothing. The smoothing tests carry a velocity from call
 * to call, since each step continues from the one before.
 */
#include "Engine/Math/Scalar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(Approximately, ToleranceScalesWithMagnitudeButIsNearlyExactAtZero) {
    struct Case {
        float a, b;
        bool equal;
    };
    // The tolerance is relative: a gap of 0.5 at a million (5e-7 of the value) passes, while 2.0
    // (2e-6) does not. Next to zero there is almost nothing to scale by, so even 1e-30 counts as
    // different.
    const Case cases[] = {
        {1.0f, 1.0f + 5e-7f, true}, {1.0f, 1.00001f, false}, {1e6f, 1e6f + 0.5f, true},
        {1e6f, 1e6f + 2.0f, false}, {0.0f, 1e-44f, true},    {0.0f, 1e-30f, false},
        {-3.0f, -3.0f, true},       {-1.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        EXPECT_EQ(engine::Approximately(c.b, c.a), c.equal) << "symmetric: " << c.b << " vs " << c.a;
    }
}

TEST(ScalarMath, InterpolationAndWrapping) {
    EXPECT_FLOAT_EQ(engine::Lerp(0.0f, 10.0f, 0.25f), 2.5f);
    EXPECT_FLOAT_EQ(engine::Lerp(0.0f, 10.0f, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(engine::LerpUnclamped(0.0f, 10.0f, 1.5f), 15.0f);
    EXPECT_FLOAT_EQ(engine::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
    EXPECT_FLOAT_EQ(engine::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
    // A reversed range works too: (12 - 20) / (10 - 20) = 0.8.
    EXPECT_FLOAT_EQ(engine::InverseLerp(20.0f, 10.0f, 12.0f), 0.8f);
    // A range of zero width must give 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(engine::InverseLerp(5.0f, 5.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(engine::Clamp01(-2.0f), 0.0f);
    // The result takes the sign of the length, 2 here, where std::fmod would give -1.
    EXPECT_FLOAT_EQ(engine::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(engine::Repeat(7.0f, 3.0f), 1.0f);
}

TEST(ScalarMath, DeltaAngleTakesTheShortWayRound) {
    struct Case {
        float current, target, delta;
    };
    // Results lie above -180 and up to 180, so a half turn comes out as +180 whichever way it is
    // written. From 350 to 10 the plain difference is -340, and adding a full turn gives 20.
    const Case cases[] = {{0, 270, -90},  {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
                          {0, -180, 180}, {720, 45, 45}, {-90, 90, 180}, {30, 30, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(engine::DeltaAngle(c.current, c.target), c.delta, 1e-4f)
            << c.current << " -> " << c.target;
}

TEST(ScalarMath, MoveTowardsLandsExactlyAndNeverPasses) {
    EXPECT_EQ(engine::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(engine::MoveTowards(5.0f, 0.0f, 3.0f), 2.0f);
    EXPECT_EQ(engine::MoveTowards(0.0f, 2.0f, 3.0f), 2.0f);
    // A negative step moves away from the target.
    EXPECT_EQ(engine::MoveTowards(0.0f, 2.0f, -1.0f), -1.0f);
    // Across 0/360 it goes the short way and can land on the target itself.
    EXPECT_NEAR(engine::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
    EXPECT_EQ(engine::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_NEAR(engine::MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f, 1e-4f);
}

TEST(SmoothDamp, OneStepMatchesTheClosedFormSpring) {
    // omega = 2, x = 0.2, decay = 1 / (1 + x + 0.48x^2 + 0.235x^3) = 0.818947
    // output = 10 + (-10 - 2) * decay, velocity = 4 * decay
    float velocity = 0.0f;
    // The -2 above is omega * (0 - 10) * 0.1, and the 4 is -omega times that -2. Velocity is
    // passed by reference and updated along with the returned position.
    const float position = engine::SmoothDamp(0.0f, 10.0f, velocity, 1.0f, 0.1f);
    EXPECT_NEAR(position, 0.172636f, 1e-4f);
    EXPECT_NEAR(velocity, 3.275788f, 1e-4f);
}

TEST(SmoothDamp, ConvergesWithoutOvershootAndRespectsMaxSpeed) {
    float position = 0.0f;
    float velocity = 0.0f;
    // 250 steps of 0.02 make 5 s, ten times the smooth time, which is ample to settle.
    for (int i = 0; i < 250; ++i) {
        position = engine::SmoothDamp(position, 10.0f, velocity, 0.5f, 0.02f);
        ASSERT_LE(position, 10.0f) << "overshoot at step " << i;
    }
    EXPECT_NEAR(position, 10.0f, 1e-3f);

    position = 0.0f;
    velocity = 0.0f;
    // 50 steps of 0.02 make 1 s, so a top speed of 2 allows at most 2 units of travel. The lower
    // bound below shows that it moved at all.
    for (int i = 0; i < 50; ++i) position = engine::SmoothDamp(position, 100.0f, velocity, 1.0f, 0.02f, 2.0f);
    EXPECT_LE(position, 2.0f * 1.0f + 1e-3f);
    EXPECT_GT(position, 0.5f);
}

TEST(SmoothDamp, ZeroDeltaTimeChangesNothing) {
    float velocity = 3.0f;
    EXPECT_EQ(engine::SmoothDamp(1.0f, 10.0f, velocity, 0.3f, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
    EXPECT_FALSE(std::isnan(engine::SmoothDamp(1.0f, 10.0f, velocity, 0.0f, 0.02f)));
}

}  // namespace
