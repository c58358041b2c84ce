/*
 * Checks the easing curves and the tweens that apply them to an element's scale and alpha. The
 * curves are evaluated directly at known points. The tween cases pass time by hand through Update,
 * so values halfway, at the end, after a kill or after the target is destroyed can be worked out
 * in advance.
 */
#include "Engine/Core/Errors.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Ease.h"
#include "Engine/UI/Tweens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::Ease;

TEST(Ease, EndsAreExactAndShapesAreRight) {
    const std::vector<Ease> all = {Ease::Linear,  Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                                   Ease::InCubic, Ease::OutCubic,  Ease::InOutCubic, Ease::InBack,
                                   Ease::OutBack, Ease::InOutBack, Ease::OutBounce};
    for (Ease ease : all) {
        EXPECT_NEAR(engine::Evaluate(ease, 0.0f), 0.0f, 1e-6f) << static_cast<int>(ease);
        EXPECT_NEAR(engine::Evaluate(ease, 1.0f), 1.0f, 1e-6f) << static_cast<int>(ease);
        EXPECT_NEAR(engine::Evaluate(ease, 2.0f), 1.0f, 1e-6f) << "clamped past the end";
    }
    struct Case {
        Ease ease;
        float t, value;
    };
    // Worked from the usual formulas: out-quad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and in-out-quad at
    // 0.25 is 2 * 0.25 * 0.25 = 0.125.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InOutQuad, 0.5f, 0.5f},      {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},   {Ease::OutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.value, 1e-5f) << static_cast<int>(c.ease) << " @" << c.t;
    }
    // The back eases overshoot: out-back passes 1 before settling, in-back dips below 0.
    EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.7f), 1.05f);
    // In-back mirrors out-back: with the usual constant it is about -0.08 here, as out-back is
    // about 1.08 at 0.7.
    EXPECT_LT(engine::Evaluate(Ease::InBack, 0.3f), -0.05f);
}

class TweenTest : public ::testing::Test {
protected:
    engine::Canvas canvas;
    engine::UiElement& panel = canvas.AddChild<engine::UiElement>("panel");
    engine::Tweens tweens;
};

TEST_F(TweenTest, ScaleAndFadeReachTheirEndValuesExactly) {
    std::vector<std::string> done;
    tweens.ScaleTo(panel, {2, 2}, 0.5f, Ease::OutBack, 0.0f, [&] { done.push_back("scale"); });
    tweens.FadeTo(panel, 0.0f, 0.3f, Ease::InQuad, 0.0f, [&] { done.push_back("fade"); });
    tweens.Update(0.15f);
    // 0.15 of 0.3 seconds is half the time, and 0.5 squared is 0.25, so a quarter of the alpha is
    // gone.
    EXPECT_NEAR(panel.Alpha(), 1.0f - 0.25f, 1e-5f) << "in-quad halfway";
    EXPECT_GT(panel.Scale().x, 1.0f);
    // Adds 0.7 seconds for 0.85 in total, past both ends. The steps do not land on 0.3, so the
    // exact end values show that overshoot is cut off.
    for (int i = 0; i < 10; ++i) tweens.Update(0.07f);
    EXPECT_EQ(panel.Scale(), glm::vec2(2, 2));
    EXPECT_EQ(panel.Alpha(), 0.0f);
    // Callbacks come in order of finishing, not of starting: the fade ends at 0.3, the scale at
    // 0.5.
    EXPECT_EQ(done, (std::vector<std::string>{"fade", "scale"}));
    EXPECT_FALSE(tweens.IsTweening(panel));
}

TEST_F(TweenTest, SequenceChainsFromEachStepsEndAndWaitsHold) {
    std::vector<float> finishedAt;
    float clock = 0.0f;
    // The timeline is 0 to 0.2 shrinking, 0.2 to 0.5 holding and 0.5 to 0.7 growing.
    tweens.StartSequence(panel)
        .ScaleTo({0.5f, 0.5f}, 0.2f, Ease::Linear)
        .Wait(0.3f)
        .ScaleTo({1.5f, 1.5f}, 0.2f, Ease::Linear)
        .Then([&] { finishedAt.push_back(clock); });
    // The clock moves before Update, so the callback records the time at the end of the step.
    const auto step = [&](float dt) {
        clock += dt;
        tweens.Update(dt);
    };
    step(0.1f);
    EXPECT_NEAR(panel.Scale().x, 0.75f, 1e-5f);
    step(0.2f);
    EXPECT_FLOAT_EQ(panel.Scale().x, 0.5f);
    step(0.15f);
    EXPECT_FLOAT_EQ(panel.Scale().x, 0.5f) << "held";
    step(0.1f);  // the hold ended at 0.5; the second step starts from 0.5
    // The step went from 0.45 to 0.55, so 0.05 of it belongs to the growth: a quarter of 0.2
    // seconds, giving 0.5 + 0.25 * 1.0 = 0.75. Dropping that remainder would leave 0.5.
    EXPECT_NEAR(panel.Scale().x, 0.75f, 1e-4f);
    EXPECT_TRUE(finishedAt.empty());
    step(0.15f);
    EXPECT_FLOAT_EQ(panel.Scale().x, 1.5f);
    ASSERT_EQ(finishedAt.size(), 1u);
    EXPECT_NEAR(finishedAt[0], 0.7f, 1e-4f);
}

TEST_F(TweenTest, KillStopsOrCompletesAndDestroyedTargetsEnd) {
    tweens.FadeTo(panel, 0.0f, 1.0f);
    tweens.Update(0.1f);
    const float faded = panel.Alpha();
    tweens.Kill(panel);
    tweens.Update(0.5f);
    EXPECT_EQ(panel.Alpha(), faded);

    tweens.ScaleTo(panel, {3, 3}, 1.0f);
    // With true, Kill jumps to the end value at once, with no Update; the plain Kill above leaves
    // the value where it was.
    tweens.Kill(panel, true);
    EXPECT_EQ(panel.Scale(), glm::vec2(3, 3));

    auto& doomed = canvas.AddChild<engine::UiElement>("doomed");
    bool called = false;
    tweens.ScaleTo(doomed, {0, 0}, 1.0f, Ease::Linear, 0.0f, [&] { called = true; });
    // The tween outlives its target here, so the next Update must drop it without running its
    // callback.
    canvas.DestroyChild(doomed);
    tweens.Update(2.0f);
    EXPECT_EQ(tweens.Count(), 0u);
    EXPECT_FALSE(called);

    EXPECT_THROW(tweens.FadeTo(panel, 1.0f, -1.0f), engine::ArgumentOutOfRangeException);
    tweens.FadeTo(panel, 0.25f, 0.0f);
    tweens.Update(0.0f);
    EXPECT_EQ(panel.Alpha(), 0.25f) << "a zero-length tween lands at once";
}

}  // namespace
