/*
 * Checks curve evaluation against values worked out by hand: straight segments, Hermite segments
 * shaped by tangents, stepped keys, and curves with too few keys to form a segment. Keys are
 * written as time, value, in-tangent, out-tangent.
 */
#include "Engine/Math/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using engine::AnimationCurve;

TEST(AnimationCurve, LinearPointsInterpolateStraightAndClampOutside) {
    const AnimationCurve curve = AnimationCurve::Linear({{2, 0}, {0, 1}, {1, 3}});  // any order
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 3.0f);
    // A quarter of the way from (1, 3) to (2, 0): 3 - 0.25 * 3 = 2.25.
    EXPECT_FLOAT_EQ(curve.Evaluate(1.25f), 2.25f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-5.0f), 1.0f);
    EXPECT_FLOAT_EQ(curve.Evaluate(180.0f), 0.0f);
}

TEST(AnimationCurve, TangentsShapeTheSegment) {
    // Hermite at s = 0.5: h10 = 0.125, h11 = -0.125.
    const AnimationCurve bump({{0, 0, 0, 1}, {1, 0, -1, 0}});
    // Both values are 0, so only the tangents count: 0.125 * 1 + -0.125 * -1 = 0.25.
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 0.25f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    // With flat ends this is 3s² - 2s³: 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);

    // Segment length scales the tangents: same shape stretched over 2 s.
    const AnimationCurve stretched({{0, 0, 0, 1}, {2, 0, -1, 0}});
    EXPECT_FLOAT_EQ(stretched.Evaluate(1.0f), 0.5f);
}

TEST(AnimationCurve, InfiniteTangentHoldsUntilTheNextKey) {
    const float inf = std::numeric_limits<float>::infinity();
    // The infinite tangents face each other across the segment, so the value jumps from 1 to 5
    // exactly at the second key.
    const AnimationCurve step({{0, 1, 0, inf}, {1, 5, inf, 0}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurve, EmptyAndSingleKeyCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(3.0f), 0.0f);
    const AnimationCurve single({{1, 7, 3, 3}});
    EXPECT_EQ(single.Evaluate(-1.0f), 7.0f);
    EXPECT_EQ(single.Evaluate(5.0f), 7.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 4).Evaluate(0.3f), 4.0f);
}

}  // namespace
