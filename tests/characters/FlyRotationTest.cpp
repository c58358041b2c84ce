/*
 * Checks a component that bobs an object along an amplitude vector and turns it about the
 * vertical, by stepping a world in fixed frames and comparing the local transform with poses
 * worked out by hand. Both motions follow the world's clock, so an expected pose depends on the
 * total time elapsed, including frames in which the component stood still. The first two tests
 * share a fixture that owns the world; the last one builds the component on its own to see
 * unusable periods refused.
 */
#include "Plugins/App/Characters/Visuals/FlyRotation.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Rotation.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

// Quarter frames land exactly on the bob's and the turn's quarters.
constexpr float kFrame = 0.25f;

// The tolerance bounds the length of the whole difference, not the error of each axis.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.0f, 1e-4f)
        << what << ": (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

// A marker placed at (1, 2, 3) under a parent that stands elsewhere, so local and world differ.
class FlyRotationTest : public ::testing::Test {
protected:
    static constexpr glm::vec3 kPlaced{1.0f, 2.0f, 3.0f};

    // The local position is set before the component is added, so the component already finds the
    // marker in place when it takes its origin.
    game::FlyRotation& AddMarker(const game::FlyRotation::Settings& settings) {
        engine::GameObject& stand = _world.CreateGameObject("Stand");
        stand.GetTransform().SetPosition({10, 0, -4});
        stand.GetTransform().SetRotation(engine::AngleAxis(30.0f, engine::kUp));
        engine::GameObject& marker = _world.CreateGameObject("Marker", &stand.GetTransform());
        marker.GetTransform().SetLocalPosition(kPlaced);
        return marker.AddComponent<game::FlyRotation>(settings);
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) _world.RunFrame(kFrame);
    }

    engine::World _world;
};

TEST_F(FlyRotationTest, BobsAlongItsAmplitudeAndTurnsAboutTheVerticalOnly) {
    game::FlyRotation::Settings settings;
    settings.rotationPeriod = 4.0f;
    settings.translationPeriod = 2.0f;
    settings.amplitude = {0.5f, 1.0f, 0.0f};
    // With tracking off the marker moves from the first frame, without a call to OnBecameVisible.
    settings.trackVisibility = false;
    game::FlyRotation& fly = AddMarker(settings);
    engine::Transform& transform = fly.GetTransform();
    ExpectNear(fly.InitialPosition(), kPlaced, "remembers the local position, not the world one");

    struct Expected {
        float time;
        glm::vec3 offset;   // from where it was placed
        glm::vec3 forward;  // local forward after the turn
    };
    const float h = std::sqrt(0.5f);
    // The bob's phase is 360 * t / 2 degrees and the turn is 360 * t / 4. At 0.25 s that gives 45
    // and 22.5 degrees; at 1.5 s the bob is at 270, its negative extreme, and the turn at 135,
    // hence forward (h, 0, -h). The 4.5 s row shows both carrying on past a full turn.
    const Expected expected[] = {
        {0.25f,
         settings.amplitude * std::sin(glm::radians(45.0f)),
         {std::sin(glm::radians(22.5f)), 0, std::cos(glm::radians(22.5f))}},
        {0.5f, settings.amplitude, {h, 0, h}},
        {1.0f, {0, 0, 0}, {1, 0, 0}},
        {1.5f, -settings.amplitude, {h, 0, -h}},
        {2.0f, {0, 0, 0}, {0, 0, -1}},
        {3.0f, {0, 0, 0}, {-1, 0, 0}},
        {4.0f, {0, 0, 0}, {0, 0, 1}},
        {4.5f, settings.amplitude, {h, 0, h}},
    };
    float time = 0.0f;
    for (const Expected& e : expected) {
        // The rows hold absolute times, so only the difference is run: from 2.0 to 3.0 s is four
        // frames.
        RunFrames(static_cast<int>(std::lround((e.time - time) / kFrame)));
        time = e.time;
        ASSERT_FLOAT_EQ(static_cast<float>(_world.GetTime().TimeSinceStart()), e.time);
        const std::string when = "at " + std::to_string(e.time) + " s";
        ExpectNear(transform.LocalPosition(), kPlaced + e.offset, when + ", position");
        ExpectNear(transform.LocalRotation() * glm::vec3(0, 0, 1), e.forward, when + ", forward");
        // Forward alone would not reveal a roll; an unchanged up vector shows that the axis is
        // vertical.
        ExpectNear(transform.LocalRotation() * glm::vec3(0, 1, 0), {0, 1, 0}, when + ", no pitch or roll");
    }
}

TEST_F(FlyRotationTest, WhileTrackingItMovesOnlyBetweenBecomingVisibleAndInvisible) {
    game::FlyRotation::Settings settings;
    settings.rotationPeriod = 4.0f;
    settings.translationPeriod = 2.0f;
    game::FlyRotation& fly = AddMarker(settings);
    engine::Transform& transform = fly.GetTransform();

    RunFrames(2);
    EXPECT_FALSE(fly.IsVisible()) << "not seen until told so";
    ExpectNear(transform.LocalPosition(), kPlaced, "unseen, it stays put");
    EXPECT_EQ(transform.LocalRotation(), engine::kIdentityRotation);

    fly.OnBecameVisible();
    RunFrames(1);  // t = 0.75: the bob is past its top
    // Three frames give 360 * 0.75 / 2 = 135 degrees, about 0.707 above the placement with the
    // default amplitude.
    ExpectNear(transform.LocalPosition(), kPlaced + glm::vec3(0, std::sin(glm::radians(135.0f)), 0),
               "seen, it follows the clock from where the clock is");
    const glm::quat seenRotation = transform.LocalRotation();
    EXPECT_NE(seenRotation, engine::kIdentityRotation);

    fly.OnBecameInvisible();
    const glm::vec3 frozen = transform.LocalPosition();
    RunFrames(3);
    // Compared exactly, since no frame may move the marker while it is out of view.
    EXPECT_EQ(transform.LocalPosition(), frozen) << "out of view it stops where it was";
    EXPECT_EQ(transform.LocalRotation(), seenRotation);

    fly.OnBecameVisible();
    // Disabled before another frame runs, so the pose must still be the frozen one.
    fly.SetEnabled(false);
    RunFrames(3);
    EXPECT_EQ(transform.LocalPosition(), frozen) << "switched off, it does not move even in view";
    fly.SetEnabled(true);
    // Ten frames have run by now, the motionless ones included: 360 * 2.5 / 2 = 450 degrees, whose
    // sine is 1.
    RunFrames(1);  // t = 2.5: a quarter into the second bob
    ExpectNear(transform.LocalPosition(), kPlaced + glm::vec3(0, 1, 0), "back on, in view again");
}

TEST(FlyRotation, PeriodsMustBePositive) {
    // NaN compares false with any number, so a plain "value <= 0" check would let it through;
    // infinity is positive and must still be refused.
    const float bad[] = {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity()};
    for (const float value : bad) {
        game::FlyRotation::Settings rotation;
        rotation.rotationPeriod = value;
        game::FlyRotation::Settings translation;
        translation.translationPeriod = value;
        // One period is spoilt at a time while the other keeps its default, so the name in the
        // exception must match the spoilt one.
        for (const auto& [settings, param] :
             {std::pair{rotation, "rotationPeriod"}, std::pair{translation, "translationPeriod"}}) {
            try {
                game::FlyRotation fly(settings);
                // Records the failure without leaving the loop, so the remaining values are still
                // tried.
                ADD_FAILURE() << param << " " << value << " was accepted";
            } catch (const engine::ArgumentOutOfRangeException& error) {
                EXPECT_EQ(error.ParamName(), param) << value;
            }
        }
    }
    EXPECT_NO_THROW(game::FlyRotation(game::FlyRotation::Settings{}));
}

}  // namespace
