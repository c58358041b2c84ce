#include "physics/PhysicsFixture.h"

#include <glm/gtc/quaternion.hpp>

using namespace engine;
using physics_test::PhysicsTest;

namespace {

constexpr float kFrame = 1.0f / 60.0f;  // frames fall between the 50 Hz steps

class SmoothingTest : public PhysicsTest {
protected:
    SmoothingTest() {
        plain.SetUseGravity(true);
        smooth.SetUseGravity(true);
    }

    float ShownHeight(const Rigidbody& body) const { return body.GetTransform().Position().y; }

    Rigidbody& plain = BodyBox("Plain", {0, 50, 0}, {1, 1, 1});
    Rigidbody& smooth = BodyBox("Smooth", {3, 50, 0}, {1, 1, 1});
};

TEST_F(SmoothingTest, SmoothedBodiesMoveEveryFrameWithoutChangingTheSimulation) {
    for (const RigidbodyInterpolation mode :
         {RigidbodyInterpolation::Interpolate, RigidbodyInterpolation::Extrapolate}) {
        SCOPED_TRACE(static_cast<int>(mode));
        smooth.SetInterpolation(mode);
        world.RunFrame(kFrame * 6);  // falling already
        int plainStills = 0;
        float lastPlain = ShownHeight(plain);
        float lastSmooth = ShownHeight(smooth);
        for (int frame = 0; frame < 60; ++frame) {
            world.RunFrame(kFrame);
            // The simulation of both bodies stays the same, step for step.
            ASSERT_EQ(smooth.Position().y, plain.Position().y);
            const float shownPlain = ShownHeight(plain);
            const float shownSmooth = ShownHeight(smooth);
            if (shownPlain == lastPlain) ++plainStills;
            EXPECT_LT(shownSmooth, lastSmooth) << "frame " << frame;
            // A blend of the last two steps trails the simulation; running on leads it.
            if (mode == RigidbodyInterpolation::Interpolate)
                EXPECT_GE(shownSmooth, shownPlain);
            else
                EXPECT_LE(shownSmooth, shownPlain);
            lastPlain = shownPlain;
            lastSmooth = shownSmooth;
        }
        // Without smoothing every sixth frame has no step and shows no motion.
        EXPECT_GE(plainStills, 9);
    }
}

TEST_F(SmoothingTest, CodeInThePhysicsStepsSeesTheSimulatedPose) {
    struct Probe final : Behaviour {
        Rigidbody* body = nullptr;
        int mismatches = 0;
        void FixedUpdate() override {
            if (GetTransform().Position() != body->Position()) ++mismatches;
        }
    };
    smooth.SetInterpolation(RigidbodyInterpolation::Interpolate);
    Probe& probe = smooth.GetGameObject().AddComponent<Probe>();
    probe.body = &smooth;
    for (int frame = 0; frame < 60; ++frame) world.RunFrame(kFrame);
    EXPECT_EQ(probe.mismatches, 0);
}

TEST_F(SmoothingTest, MovingTheTransformByCodeStillMovesTheBody) {
    smooth.SetInterpolation(RigidbodyInterpolation::Interpolate);
    smooth.SetUseGravity(false);
    smooth.SetVelocity({0, 0, 0});
    for (int frame = 0; frame < 10; ++frame) world.RunFrame(kFrame);

    // Moved between frames, as an update would, also in a frame that takes no step.
    smooth.GetTransform().SetPosition({20, 5, 0});
    world.RunFrame(0.001f);
    EXPECT_EQ(smooth.GetTransform().Position(), glm::vec3(20, 5, 0));
    world.RunFrame(kFrame * 3);
    EXPECT_EQ(smooth.Position(), glm::vec3(20, 5, 0));
    EXPECT_EQ(smooth.GetTransform().Position(), glm::vec3(20, 5, 0));

    // A turn alone keeps the turn while the position goes on being smoothed.
    smooth.SetVelocity({3, 0, 0});
    world.RunFrame(kFrame * 3);
    const glm::quat turn = glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0));
    smooth.GetTransform().SetRotation(turn);
    world.RunFrame(kFrame);
    EXPECT_LT(glm::angle(smooth.Rotation() * glm::inverse(turn)), 1e-3f);
    EXPECT_GT(smooth.Position().x, 20.0f);
}

TEST_F(SmoothingTest, ABodyMadeKinematicBetweenStepsStaysWhereItIsDrawn) {
    for (const bool kinematic : {true, false}) {
        SCOPED_TRACE(kinematic);
        smooth.SetIsKinematic(false);
        smooth.SetInterpolation(RigidbodyInterpolation::Interpolate);
        for (int frame = 0; frame < 31; ++frame) world.RunFrame(kFrame);
        const glm::vec3 drawn = smooth.GetTransform().Position();
        ASSERT_NE(drawn, smooth.Position());  // between two steps
        if (kinematic) {
            smooth.SetIsKinematic(true);
        } else {
            smooth.SetInterpolation(RigidbodyInterpolation::None);
            smooth.SetUseGravity(false);  // held still, so any move would be the smoothing's
            smooth.SetVelocity({0, 0, 0});
        }
        world.RunFrame(kFrame * 2);
        EXPECT_EQ(smooth.GetTransform().Position(), drawn);
        EXPECT_EQ(smooth.Position(), drawn);
    }
}

}  // namespace
